// The palette runs and the two palette motions.
#include <cstring>

#include "effects/plasmafx/plasmafx.h"
#include "vgakit/vgakit.h"

namespace plasmafx {

RGBType biiiigpallette[kLongPalette];
RGBType bob[256];
RGBType bob2[256];
int start = 0;
int effect = 0;
int background = 0;

// The halves of a run meet without a jump: mode 1 gives 63 at entry 0, 32 at 127 and 128, and 63
// at 255, while mode 2 gives 0, 31, 31 and 0.
std::uint8_t runlevel(std::int16_t mode, int i) {
    switch (mode) {
    case 1: return std::uint8_t(i < 128 ? 63 - i / 4 : i / 4);
    case 2: return std::uint8_t(i < 128 ? i / 4 : 63 - i / 4);
    default: return 0;
    }
}

void makerun(std::int16_t r, std::int16_t g, std::int16_t b) {
    for (int i = 0; i < 256; ++i)
        biiiigpallette[start + i] = RGBType{runlevel(r, i), runlevel(g, i), runlevel(b, i)};
    start += 256;
}

// start is the write position here and goes back to 0 for its later use as the read position. Run
// 25 has modes 2, 2, 1.
void makeruns() {
    start = 0;
    for (int run = 0; run < kRuns; ++run)
        makerun(std::int16_t(run / 9), std::int16_t(run / 3 % 3), std::int16_t(run % 3));
    start = 0;
}

void makebasepalette() {
    if (effect == 1) {
        std::memcpy(bob, biiiigpallette, sizeof bob);
        return;
    }
    for (int i = 0; i < 256; ++i) bob[i] = RGBType{runlevel(1, i), 0, runlevel(2, i)};
}

namespace {

// Entries 1..255 move down one place; entry 255 takes the old entry 0, or with the
// psychedelic effect the next entry of the long palette.
void moveon(RGBType (&pal)[256]) {
    const RGBType first = pal[0];
    std::memmove(pal, pal + 1, 255 * sizeof(RGBType));
    pal[255] = effect == 1 ? biiiigpallette[start] : first;
    // Advances without the effect too, where its value goes unused.
    start = (start + 1) % kLongPalette;
}

void show(const RGBType (&pal)[256]) { vgakit::SetAllPal(reinterpret_cast<const std::uint8_t*>(pal)); }

}  // namespace

// Scales into bob2 and leaves bob at full level, so rounding does not build up from stage to
// stage; level 63 at stage 32 shows as 31.
void fadeupone(std::int16_t stage) {
    moveon(bob);
    for (int i = 0; i < 256; ++i)
        bob2[i] = RGBType{std::uint8_t(bob[i].r * stage / 64), std::uint8_t(bob[i].g * stage / 64),
                          std::uint8_t(bob[i].b * stage / 64)};
    show(bob2);
}

// Turns bob2 itself, so bob falls behind until play copies bob2 back.
void shiftpalette() {
    moveon(bob2);
    show(bob2);
}

}  // namespace plasmafx
