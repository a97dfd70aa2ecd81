/*
 * Checks the toasterfly backdrop in three layers: the line routine against GFX2::Line, the palette
 * and picture that SetUpScreen makes, and the ramp that Rotatepal turns. The fixture resets the PC
 * before it takes the two virtual screens, since they come from that PC's memory. Tests of
 * SetUpScreen first switch to MCGA mode, whose standard palette shows through wherever no colour
 * is set. The last test uses no fixture: it needs port recording switched on at the reset.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GFX2/GFX2.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using namespace toasterfly;

// The last pixel, (319, 199), gives offset 63999, so a whole screen fits the 16-bit offset.
std::uint8_t At(std::uint16_t seg, int x, int y) { return pc::peek(seg, std::uint16_t(y * 320 + x)); }

class ToasterflyBackground : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        SetUpVirtual();
    }
};

TEST_F(ToasterflyBackground, FunnyLineStepsAsTheUnitLineInColoursFrom50To100) {
    const struct {
        std::int16_t a, b, c, d;
    } cases[] = {{0, 199, 319, 0}, {0, 199, 319, 120}, {0, 199, 100, 0}, {1, 4, 3, 5}, {3, 5, 1, 4},
                 {0, 199, 199, 0}, {7, 9, 7, 9}};
    for (const auto& lc : cases) {
        GFX2::Cls(0, Vaddr1);
        GFX2::Cls(0, Vaddr2);
        Funny_line(lc.a, lc.b, lc.c, lc.d, Vaddr1);
        GFX2::Line(lc.a, lc.b, lc.c, lc.d, 1, Vaddr2);
        // Only zero against non-zero is compared: Funny_line stores 50 to 100 and GFX2::Line
        // stores 1 here, so equal shapes differ in colour but not in which pixels are lit.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(At(Vaddr1, x, y) != 0, At(Vaddr2, x, y) != 0)
                    << x << "," << y << " of " << lc.a << "," << lc.b << " - " << lc.c << "," << lc.d;
    }
}

TEST_F(ToasterflyBackground, FunnyLineColourRises1APixelAnd100IsFollowedBy50) {
    Funny_line(0, 199, 319, 199, Vaddr1);  // the i-th pixel is (i, 199)
    // The ramp has 51 colours: pixel 50 gets 100 and pixel 51 gets 50 again.
    for (int i = 0; i < 320; ++i) EXPECT_EQ(At(Vaddr1, i, 199), 50 + i % 51) << i;
    Funny_line(5, 0, 5, 3, Vaddr1);  // each line starts at 50 again
    EXPECT_EQ(At(Vaddr1, 5, 0), 50);
    EXPECT_EQ(At(Vaddr1, 5, 3), 53);
}

TEST_F(ToasterflyBackground, SetUpScreenSetsTheColoursAndKeepsTheRampInOurpal) {
    GFX2::SetMCGA();
    SetUpScreen();
    const auto& dac = pc::vga().dac();
    const std::uint8_t fixed[14][3] = {{0, 0, 0},    {22, 22, 22}, {45, 45, 45}, {59, 59, 59}, {63, 63, 27},
                                       {39, 63, 3},  {51, 39, 3},  {3, 27, 3},   {15, 39, 15}, {35, 35, 35},
                                       {0, 0, 40},   {10, 10, 50}, {20, 20, 60}, {30, 30, 63}};
    const auto& standard = pc::default_palette_mode13();
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) {
            const std::size_t k = std::size_t(3 * i + c);
            // The ramp is blue only: colour 50 gets level 13 and colour 100 gets 63, the highest a
            // DAC level can be.
            const int want = i >= 1 && i <= 13     ? fixed[i][c]
                             : i >= 50 && i <= 100 ? (c == 2 ? i - 37 : 0)
                                                   : standard[k];
            EXPECT_EQ(dac[k], want) << "colour " << i << " component " << c;
            EXPECT_EQ(ourpal[i][c], want) << "ourpal " << i << " component " << c;
        }
}

TEST_F(ToasterflyBackground, SetUpScreenDrawsFansAndBallsAndShowsAndKeepsThem) {
    GFX2::SetMCGA();
    SetUpScreen();
    // Counts ball pixels, not balls; it is there to show that some are left on the finished
    // picture.
    int balls = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const std::uint8_t p = At(Vaddr1, x, y);
            ASSERT_TRUE((p >= 10 && p <= 13) || (p >= 50 && p <= 100)) << x << "," << y << " is " << int(p);
            if (p <= 13) {
                ++balls;
                EXPECT_LE(x, 318);
                EXPECT_LE(y, 198);
            }
            ASSERT_EQ(At(Vaddr2, x, y), p) << x << "," << y;
            ASSERT_EQ(At(VGA, x, y), p) << x << "," << y;
        }
    EXPECT_GT(balls, 0);
    // The last line of the second fan is the bottom row; the right column ends every line
    // of the second fan at its 320th pixel.
    for (int x = 0; x < 320; ++x) {
        if (At(Vaddr1, x, 199) >= 50) {
            EXPECT_EQ(At(Vaddr1, x, 199), 50 + x % 51) << x;
        }
    }
    for (int y = 0; y < 200; ++y) {
        // 319 is 6 * 51 + 13, so a fan pixel in this column has colour 63.
        if (At(Vaddr1, 319, y) >= 50) {
            EXPECT_EQ(At(Vaddr1, 319, y), 50 + 319 % 51) << y;
        }
    }
}

TEST(ToasterflyPalette, RotatepalTurnsTheRampOneUpAndWritesItInOrder) {
    pc::Settings settings;
    settings.record_ports = true;
    pc::testing::reset(settings);
    // Neighbouring colours differ in each component, so a ramp entry left unmoved would show.
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) ourpal[i][c] = std::uint8_t((i + c) % 64);
    Rotatepal();
    for (int i = 0; i < 256; ++i) {
        const int from = i == 50 ? 100 : i > 50 && i <= 100 ? i - 1 : i;
        for (int c = 0; c < 3; ++c) EXPECT_EQ(ourpal[i][c], (from + c) % 64) << i;
    }
    // Built from ourpal after the turn, which ties the ports to the turned ramp: 51 colours with
    // an index and three levels each, 204 writes and no others.
    std::vector<pc::testing::PortWrite> want;
    for (int i = 50; i <= 100; ++i) {
        want.push_back({0x3C8, std::uint8_t(i)});
        for (int c = 0; c < 3; ++c) want.push_back({0x3C9, ourpal[i][c]});
    }
    EXPECT_EQ(pc::testing::port_writes(), want);
}

}  // namespace
