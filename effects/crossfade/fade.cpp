/*
 * Fades by stepping a local copy of the start palette, which leaves source and dest intact for the
 * next fade.
 */
#include "effects/crossfade/fade.h"

#include <cstring>

namespace crossfade {

using vgakit::RGB;

constinit int dir = 0;

void Crossfade(std::int16_t direction, std::int16_t del, std::int16_t farin, FrameWait wait) {
    const RGB* target = direction != 0 ? dest : source;
    RGB temp[256];
    std::memcpy(temp, direction != 0 ? source : dest, sizeof temp);
    const std::uint8_t* tempptr = &temp[0][0];
    ShowPalette(temp);
    // DAC levels run from 0 to 63, so farin = 63 closes the widest gap and its last frame shows
    // the target exactly.
    for (int loop1 = 0; loop1 <= farin; ++loop1) {
        vgakit::WaitRetrace();
        vgakit::SetAllPal(tempptr);
        for (int i = 0; i < 256; ++i) {
            for (int c = 0; c < 3; ++c) {
                if (temp[i][c] < target[i][c]) ++temp[i][c];
                else if (temp[i][c] > target[i][c]) --temp[i][c];
            }
        }
        wait(del);
    }
}

}  // namespace crossfade
