// The palette ramp, the 24 tiles, and the panning of the display window.
#include "GFX2/GFX2.h"
#include "animation/panlogo/panlogo.h"
#include "platform/pc.h"

namespace panlogo {

namespace {
constexpr int kEsc = 27;
}  // namespace

void Play() {
    GFX2::Pal PicPal[64];
    // Colour i is (i, 0, 62 - i): blue at the top row of the logo to red at the bottom.
    for (std::uint8_t i = 1; i <= 62; ++i) {
        PicPal[i].PalSet(i, 0, std::uint8_t(62 - i));
        PicPal[i].PalPut(i);
    }
    MoveTo(0, 0);
    for (std::int16_t i = 0; i < 4; ++i)
        for (std::int16_t j = 0; j < 6; ++j) Putpic(std::int16_t(i * 160), std::int16_t(j * 66));
    pc::getch();

    std::int16_t xpos = std::int16_t(pc::rand() % 78 + 1);
    std::int16_t ypos = std::int16_t(pc::rand() % 198 + 1);
    std::int16_t xdir = 1, ydir = 1;
    int ch = 1;
    do {
        if (pc::kbhit()) ch = pc::getch();
        MoveTo(std::uint16_t(xpos), std::uint16_t(ypos));
        pc::delay(20);
        xpos = std::int16_t(xpos + xdir);
        ypos = std::int16_t(ypos + ydir);
        if (xpos > 79 || xpos < 1) xdir = std::int16_t(-xdir);
        if (ypos > 199 || ypos < 1) ydir = std::int16_t(-ydir);
        if (ch == 0) ch = pc::getch();  // the second code of an extended key
    } while (ch != kEsc);
}

}  // namespace panlogo
