/*
 * Exercises line and pixel drawing, two arithmetic helpers and the palette fades, reading results
 * back from video memory and the DAC. The fixture resets the PC and sets the graphics mode before
 * each test, so lit pixels are counted from a black screen. Fades are timed by the difference
 * between two frame counts.
 */
#include <vector>

#include "display_fixture.h"

namespace {

using namespace primitive_set;

using Primitives = DisplayTest;

struct LineCase {
    std::int16_t a, b, c, d;
    std::vector<std::array<int, 2>> pixels;  // in drawing order
};

void PrintTo(const LineCase& l, std::ostream* os) {
    *os << "(" << l.a << ", " << l.b << ") to (" << l.c << ", " << l.d << ")";
}

class Lines : public DisplayTest, public testing::WithParamInterface<LineCase> {};

TEST_P(Lines, DrawTheStepsUpToButNotTheEndPoint) {
    const LineCase& l = GetParam();
    Line(l.a, l.b, l.c, l.d, 0x107);  // the low byte is the colour
    int lit = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) lit += pixel(x, y) != 0;
    // The listed pixels are distinct, so if each holds 7 and the total matches, nothing else was
    // lit.
    EXPECT_EQ(lit, int(l.pixels.size()));
    for (const auto& p : l.pixels) EXPECT_EQ(pixel(p[0], p[1]), 7) << p[0] << ", " << p[1];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lines,
    testing::Values(LineCase{10, 10, 10, 10, {}},
                    LineCase{10, 10, 14, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}}},
                    LineCase{14, 10, 10, 10, {{14, 10}, {13, 10}, {12, 10}, {11, 10}}},
                    LineCase{5, 5, 8, 2, {{5, 5}, {6, 4}, {7, 3}}},                 // diagonal
                    LineCase{0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},         // shallow
                    LineCase{0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},         // steep
                    LineCase{3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}}));

TEST_F(Primitives, TheFirstFanGroupIsFourVerticalRuns) {
    Line(199, 33, 199, 166, 1);
    // Runs upward from 166 and stops at 34, so row 33 keeps colour 1 from the first line.
    Line(199, 166, 199, 33, 2);
    for (int y = 33; y <= 166; ++y) EXPECT_EQ(pixel(199, y), y == 33 ? 1 : 2) << y;
    EXPECT_EQ(pixel(199, 32), 0);
    EXPECT_EQ(pixel(199, 167), 0);
}

TEST_F(Primitives, PutpixelOffsetsWrapInSixteenBits) {
    Putpixel(0, 205, 9);  // 65600 wraps to 64
    EXPECT_EQ(pixel(64, 0), 9);
    Putpixel(-1, 0, 4);  // 65535: beyond the screen, inside the segment
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 0xFFFF), 4);
}

TEST_F(Primitives, SgnAndRound) {
    EXPECT_EQ(sgn(70000), 1);
    EXPECT_EQ(sgn(-70000), -1);
    EXPECT_EQ(sgn(0), 0);
    EXPECT_EQ(round(-4), -4);
    EXPECT_EQ(round(123), 123);
}

TEST_F(Primitives, GrabBlackoutFadeupBringsTheModeColoursBackExactly) {
    GrabPallette();
    const auto mode_colours = pc::vga().dac();
    // The grab has to come first: the fade climbs to the saved levels, and after the blackout the
    // DAC holds only zeros.
    Blackout();
    for (int c = 0; c < 256; ++c) ASSERT_EQ(dac_entry(c), (std::array<std::uint8_t, 3>{0, 0, 0})) << c;
    const auto frames = pc::frame_count();
    Fadeup();
    EXPECT_EQ(pc::frame_count() - frames, 64u);  // one retrace a step
    EXPECT_EQ(pc::vga().dac(), mode_colours);
    RestorePallette();
    EXPECT_EQ(pc::vga().dac(), mode_colours);
}

TEST_F(Primitives, FadeupStopsAtTheTopLevelWhateverTheSavedLevel) {
    // Without the cap a saved level above 63 would step to 64, which the DAC shows as 0.
    Blackout();
    // Written directly because a six-bit DAC cannot hand back a level of 70.
    Pall2[5][0] = 70;
    Pall2[5][1] = 63;
    Pall2[5][2] = 10;
    Fadeup();
    EXPECT_EQ(dac_entry(5), (std::array<std::uint8_t, 3>{63, 63, 10}));
}

TEST_F(Primitives, FadeDownEndsBlackAfterItsSixtyFourSteps) {
    Pal(3, 63, 20, 1);
    const auto frames = pc::frame_count();
    // Once a level reaches 0 it has to stay there, since a wrap below 0 would light the colour
    // again.
    FadeDown();
    EXPECT_EQ(pc::frame_count() - frames, 64u);
    for (int c = 0; c < 256; ++c) ASSERT_EQ(dac_entry(c), (std::array<std::uint8_t, 3>{0, 0, 0})) << c;
}

}  // namespace
