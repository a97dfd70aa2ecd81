// The line fans over a turning red ramp, then random pictures that fade in and out.
#include "primitives/line_fans/line_fans.h"

#include <cstring>

namespace line_fans {

using namespace primitive_set;

RGB Pall[256] = {};

void PalPlay() {
    RGB Tmp;
    // Entry 200 is saved first because the move of 1..199 onto 2..200 overwrites it; the ranges
    // overlap, so memmove is needed.
    std::memcpy(Tmp, Pall[200], sizeof Tmp);
    std::memmove(Pall[2], Pall[1], 199 * sizeof(RGB));
    std::memcpy(Pall[1], Tmp, sizeof Tmp);
    WaitRetrace();
    for (int k = 0; k < 256; ++k) Pal(std::uint8_t(k), Pall[k][0], Pall[k][1], Pall[k][2]);
}

void SetUpScreen(const FanVariant& variant) {
    std::memset(Pall, 0, sizeof Pall);
    // Red climbs 0..63 and starts again: entry 63 holds 63, entry 64 holds 0, entry 200 holds 8.
    for (int k = 0; k <= 200; ++k) Pall[k][0] = std::uint8_t(k % 64);
    const std::int16_t top = variant.top_row;
    const std::int16_t bottom = variant.bottom_row;
    for (std::int16_t i = 0; i <= variant.last_group; ++i) {
        const std::int16_t col = std::int16_t(i + 1);
        Line(199, top, std::int16_t(199 - i), bottom, col);
        Line(99, top, std::int16_t(99 + i), bottom, col);
        Line(199, bottom, std::int16_t(199 - i), top, col);
        Line(99, bottom, std::int16_t(99 + i), top, col);
        // The ramp turns while the fans grow; the first call is also what first sends Pall to the
        // DAC.
        variant.PalPlay();
    }
}

void HiddenScreenSetup() {
    for (std::int16_t x = 0; x < 320; ++x)
        for (std::int16_t y = 0; y < 200; ++y) Putpixel(x, y, std::uint8_t(pc::rand()));
}

void RepeatScreen(unsigned hold_ms) {
    // The key is tested only between pictures, so one pressed during the hold takes effect after
    // FadeDown.
    while (!pc::kbhit()) {
        Blackout();
        HiddenScreenSetup();  // drawn while every colour is black
        Fadeup();
        pc::delay(hold_ms);
        FadeDown();
    }
}

int RunLineFan(const FanVariant& variant) {
    pc::clrscr();
    SetMCGA();
    GrabPallette();
    SetUpScreen(variant);
    if (variant.turn_until_key) {
        while (!pc::kbhit()) variant.PalPlay();
        // Taking the key here keeps RepeatScreen from ending before its first picture.
        pc::getch();
    } else {
        variant.PalPlay();
    }
    RepeatScreen(variant.hold_ms);
    // Takes the key RepeatScreen left waiting, so the getch after the closing lines needs another.
    pc::getch();
    RestorePallette();
    SetText();
    pc::cout << "DORFKLED BBS. \t" << "             - Varnholt\n\n";
    pc::cout << "Hit any key to exit ...\n\n";
    pc::getch();
    pc::clrscr();
    return 0;
}

}  // namespace line_fans
