// The palette, the background of fans and balls, and the colour cycle.
#include <cstdlib>
#include <cstring>

#include "animation/toasterfly/random.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

namespace toasterfly {

// Memory copy of the DAC as [colour][R, G, B]. SetUpScreen fills it and Rotatepal turns it, so
// SetUpScreen must run first.
std::uint8_t ourpal[256][3];

namespace {

constexpr std::uint8_t kFirstRamp = 50, kLastRamp = 100;

// Colours 1 to 13: the sprites' greys, yellow, greens and brown, then the balls' blues.
constexpr std::uint8_t kFixedColours[13][3] = {
    {22, 22, 22}, {45, 45, 45}, {59, 59, 59}, {63, 63, 27}, {39, 63, 3}, {51, 39, 3}, {3, 27, 3},
    {15, 39, 15}, {35, 35, 35}, {0, 0, 40},   {10, 10, 50}, {20, 20, 60}, {30, 30, 63}};

// The ball, [column][row]; 0 is transparent.
constexpr std::uint8_t circ[5][5] = {{0, 10, 10, 10, 0},
                                     {10, 13, 12, 11, 10},
                                     {10, 12, 12, 11, 10},
                                     {10, 11, 11, 11, 10},
                                     {0, 10, 10, 10, 0}};

void DrawBall(std::uint16_t x, std::uint16_t y) {
    for (std::uint16_t column = 0; column < 5; ++column)
        for (std::uint16_t row = 0; row < 5; ++row)
            if (const std::uint8_t c = circ[column][row])
                Putpixel(std::uint16_t(x + column), std::uint16_t(y + row), c, Vaddr1);
}

}  // namespace

void Funny_line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::uint16_t where) {
    const std::int16_t u = std::int16_t(c - a);
    const std::int16_t v = std::int16_t(d - b);
    const std::int16_t d1x = sgn(u);
    const std::int16_t d1y = sgn(v);
    std::int16_t d2x = 0, d2y = 0, m, n;
    // The longer axis gives the step count m, and s decides at each step whether the shorter axis
    // moves too.
    if (std::abs(u) > std::abs(v)) {
        d2x = sgn(u);
        m = std::int16_t(std::abs(u));
        n = std::int16_t(std::abs(v));
    } else {
        d2y = sgn(v);
        m = std::int16_t(std::abs(v));
        n = std::int16_t(std::abs(u));
    }
    std::int16_t s = std::int16_t(m >> 1);
    std::uint8_t colour = kFirstRamp;
    for (int i = 0; i <= m; ++i) {
        Putpixel(std::uint16_t(a), std::uint16_t(b), colour, where);
        // The colour depends only on the step number: pixel 0 is 50, pixel 50 is 100, pixel 51 is
        // 50 again. Lines sharing a start point therefore change colour together, which makes the
        // rotated palette seem to flow outward.
        colour = colour == kLastRamp ? kFirstRamp : std::uint8_t(colour + 1);
        s = std::int16_t(s + n);
        if (s >= m) {
            s = std::int16_t(s - m);
            a = std::int16_t(a + d1x);
            b = std::int16_t(b + d1y);
        } else {
            a = std::int16_t(a + d2x);
            b = std::int16_t(b + d2y);
        }
    }
}

void SetUpScreen() {
    for (int i = 0; i < 13; ++i)
        Pal(std::uint8_t(i + 1), kFixedColours[i][0], kFixedColours[i][1], kFixedColours[i][2]);
    // The blue level runs from 50 - 37 = 13 to 100 - 37 = 63, the highest a 6-bit DAC level can
    // hold.
    for (int i = kFirstRamp; i <= kLastRamp; ++i) Pal(std::uint8_t(i), 0, 0, std::uint8_t(i - 37));
    // Reading back after the writes gives ourpal the ramp just set, ready for Rotatepal.
    for (int i = 0; i < 256; ++i) GetPal(std::uint8_t(i), ourpal[i][0], ourpal[i][1], ourpal[i][2]);

    // Both fans start at the lower left corner: the first ends on each pixel of the top row, the
    // second on each pixel of the right column.
    for (std::int16_t i = 0; i <= 319; ++i) Funny_line(0, 199, i, 0, Vaddr1);
    for (std::int16_t i = 0; i <= 199; ++i) Funny_line(0, 199, 319, i, Vaddr1);
    for (int ball = 0; ball < NUMCIRCLES; ++ball) {
        // The bounds leave room for a 5x5 ball: x is at most 314 and y at most 194, so the last
        // column is 318 and the last row 198.
        const std::uint16_t x = random1(315);
        const std::uint16_t y = random1(195);
        DrawBall(x, y);
    }

    Flip(Vaddr1, VGA);
    // The clean copy must be taken before any sprite is drawn, because ScreenTrans later erases
    // sprites with it.
    Flip(Vaddr1, Vaddr2);
}

void Rotatepal() {
    std::uint8_t saved[3];
    // Colour 100 is saved because the move overwrites it. The move shifts 50 entries, 150 bytes,
    // from 50 .. 99 to 51 .. 100; the ranges overlap, so it has to be memmove.
    std::memcpy(saved, ourpal[kLastRamp], 3);
    std::memmove(ourpal[kFirstRamp + 1], ourpal[kFirstRamp], (kLastRamp - kFirstRamp) * 3);
    std::memcpy(ourpal[kFirstRamp], saved, 3);
    for (int i = kFirstRamp; i <= kLastRamp; ++i)
        Pal(std::uint8_t(i), ourpal[i][0], ourpal[i][1], ourpal[i][2]);
}

}  // namespace toasterfly
