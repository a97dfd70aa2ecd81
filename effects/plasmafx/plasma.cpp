// The cosine table, the plasma frame and its drift.
#include <cmath>

#include "effects/plasmafx/plasmafx.h"
#include "vgakit/vgakit.h"

namespace plasmafx {

std::uint8_t costbl[256];
std::uint8_t mov1 = 0, mov2 = 0, mov3 = 0, mov4 = 0;

// Entries stay within 1 to 63, as 32 plus or minus 31. The 256 entries span about one full turn,
// so a byte index that wraps carries on the wave almost smoothly.
void makecostbl() {
    for (int i = 0; i < 256; ++i) {
        const std::int32_t degrees = std::int32_t(i) * 510 / 360;  // 0..361
        const float product = float(std::cos(double(vgakit::rad(float(degrees)))) * 31.0);
        costbl[i] = std::uint8_t(vgakit::round(product) + 32);
    }
}

void drawplasma() {
    std::uint16_t where = 0;
    std::uint8_t tmov3 = mov3, tmov4 = mov4;
    for (int y = 0; y < kRows; ++y) {
        // These two restart on each row and vary across it; tmov3 and tmov4 change only from row
        // to row.
        std::uint8_t tmov1 = mov1, tmov2 = mov2;
        for (int x = 0; x < kColumns; ++x) {
            // Six entries can add up to 378, which the byte wraps to 122.
            std::uint8_t col = std::uint8_t(costbl[tmov1] + costbl[tmov2] + costbl[tmov3] +
                                            costbl[tmov4] + costbl[y] + costbl[x]);
            if (background == 1) col = std::uint8_t(col + bkg[y][x]);
            // One byte paints a block four pixels wide, because blockmode enabled all four planes.
            pc::poke(pc::kVideoSegment, where++, col);
            tmov1 = std::uint8_t(tmov1 + 4);
            tmov2 = std::uint8_t(tmov2 + 3);
        }
        tmov3 = std::uint8_t(tmov3 + 4);
        tmov4 = std::uint8_t(tmov4 + 5);
    }
}

namespace {

// 0 .. n - 1 from the run-time generator.
int randombelow(int n) { return int(std::int32_t(pc::rand()) * n / 32768); }

}  // namespace

// Each frame mov1 falls by 3 or 4 and mov3 rises by 4 or 5, while mov2 and mov4 fall by 0 to 2.
void moveplasma() {
    mov1 = std::uint8_t(mov1 - 4);
    mov3 = std::uint8_t(mov3 + 4);
    mov1 = std::uint8_t(mov1 + randombelow(2));
    mov2 = std::uint8_t(mov2 - randombelow(3));
    mov3 = std::uint8_t(mov3 + randombelow(2));
    mov4 = std::uint8_t(mov4 - randombelow(3));
}

}  // namespace plasmafx
