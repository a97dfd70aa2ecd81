// The cosine table and the plasma frame as the monitor shows it in the block mode.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "effects/plasmafx/plasmafx.h"
#include "platform/machine.h"

namespace {

using namespace plasmafx;

TEST(Costbl, FollowsTheCosineFromOneToSixtyThree) {
    makecostbl();
    EXPECT_EQ(costbl[0], 63);
    EXPECT_EQ(costbl[64], 32);  // 90 degrees
    EXPECT_EQ(costbl[127], 1);
    EXPECT_EQ(costbl[128], 1);
    EXPECT_EQ(costbl[255], 63);  // 361 degrees
    EXPECT_EQ(costbl[212], 47);  // 300 degrees with pi as 3.14159: 15.4999 rounds down
    for (int i = 0; i < 256; ++i) {
        // The cosine of 300 degrees is a half, and 31 * 0.5 = 15.5 lies on the rounding boundary,
        // where the digits of pi decide the result.
        if (i == 212) continue;
        // The division is done in integers and drops the fraction: entry 64 gives 32640 / 360 = 90
        // degrees.
        const double degrees = double(i * 510 / 360);
        const long expected = std::lround(31.0 * std::cos(degrees * std::numbers::pi / 180.0)) + 32;
        EXPECT_EQ(costbl[i], expected) << i;
    }
}

struct FrameCase {
    const char* name;
    std::uint8_t mov1, mov2, mov3, mov4;
    int background;
};

class DrawPlasma : public ::testing::TestWithParam<FrameCase> {};

// The block's colour by the plasma's sum, indices modulo 256.
std::uint8_t block(const FrameCase& c, int x, int y) {
    // The sums are ints and do not wrap by themselves: with mov1 = 252, column 1 reaches 256 and
    // must read entry 0. The last two indices stay below 80 and need no modulo.
    int sum = costbl[(c.mov1 + 4 * x) % 256] + costbl[(c.mov2 + 3 * x) % 256] +
              costbl[(c.mov3 + 4 * y) % 256] + costbl[(c.mov4 + 5 * y) % 256] + costbl[y] + costbl[x];
    if (c.background == 1) sum += bkg[y][x];
    // Six terms of up to 63 can reach 378 even without the background, so only the low byte
    // becomes the colour.
    return std::uint8_t(sum);
}

TEST_P(DrawPlasma, FillsEachFourByFourCellWithItsBlock) {
    const FrameCase& c = GetParam();
    pc::testing::reset();
    // The mode set comes first, since blockmode adjusts the registers of the mode in force.
    setmode(0x0013);
    blockmode();
    makecostbl();
    // The pattern is filled in for every case, so those with background 0 also show that it is
    // left out of the sum.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) bkg[y][x] = std::uint8_t(x % 3 == 0 ? 0 : 200 + y);
    mov1 = c.mov1;
    mov2 = c.mov2;
    mov3 = c.mov3;
    mov4 = c.mov4;
    background = c.background;

    drawplasma();

    pc::Frame frame;
    // Reading the scanned-out picture rather than the planes tests the block mode too, as each
    // block must cover 4 by 4 pixels.
    pc::vga().scan_out(frame);
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 200);
    int wrong = 0;
    for (int py = 0; py < 200; ++py)
        for (int px = 0; px < 320; ++px)
            if (frame.pixels[std::size_t(py * 320 + px)] != block(c, px / 4, py / 4) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << px << "," << py;
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DrawPlasma,
    ::testing::Values(FrameCase{"first", 0, 0, 0, 0, 0},
                      FrameCase{"drifted", 252, 7, 130, 255, 0},
                      FrameCase{"withbackground", 0, 0, 0, 0, 1},
                      FrameCase{"driftedwithbackground", 9, 200, 17, 33, 1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
