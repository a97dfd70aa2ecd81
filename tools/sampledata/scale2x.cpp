/*
 * Doubles a one-bit bitmap both ways, letting two agreeing neighbours decide a corner of each 2x2
 * block so diagonals stay smooth.
 */
#include "tools/sampledata/bitmap.h"

namespace sampledata {

Bitmap scale2x(const Bitmap& in) {
    Bitmap out(in.width * 2, in.height * 2);
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            const bool p = in.at(x, y);
            // At the borders these ask for coordinates one step outside the bitmap, which at must
            // accept.
            const bool up = in.at(x, y - 1), down = in.at(x, y + 1);
            const bool left = in.at(x - 1, y), right = in.at(x + 1, y);
            const bool corner[4] = {
                (left == up && left != down && up != right) ? up : p,
                (up == right && up != left && right != down) ? right : p,
                (down == left && down != right && left != up) ? left : p,
                (right == down && right != up && down != left) ? down : p};
            // Bit 0 of c picks the column, bit 1 the row: c = 2 is the lower left.
            for (int c = 0; c < 4; ++c)
                if (corner[c]) out.set(2 * x + (c & 1), 2 * y + (c >> 1));
        }
    }
    return out;
}

}  // namespace sampledata
