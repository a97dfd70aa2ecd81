/*
 * Draws with the GFX2 primitives into a 64 KB block, or onto the video segment, and reads the
 * bytes back through pc::peek. The fixture resets the machine and takes a fresh block before each
 * test. set_pixels reduces the screen to the coordinates that are not 0, so the shape tests
 * compare positions only and colours have checks of their own.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "GFX2/GFX2.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        screen = pc::static_block();
    }
    // Every pixel of the screen that is not 0.
    Pixels set_pixels() const {
        Pixels out;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (pc::peek(screen, std::uint16_t(y * 320 + x)) != 0) out.insert({x, y});
        return out;
    }
    pc::Segment screen = 0;
};

struct LineCase {
    std::int16_t a, b, c, d;
    Pixels expected;
};

// The direction matters because a line is traced from its first end, so swapping the ends can move
// the pixels between them.
TEST_F(Drawing, LinesStartAtTheirFirstEndAndSetTheseExactPixels) {
    const std::vector<LineCase> cases = {
        {1, 4, 3, 5, {{1, 4}, {2, 5}, {3, 5}}},
        {3, 5, 1, 4, {{3, 5}, {2, 4}, {1, 4}}},  // swapped ends: another middle pixel
        {0, 0, 10, 4,
         {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 4}}},
        {0, 0, 0, 3, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}, {0, 0}}},  // |u| = |v|: diagonal steps
        {7, 9, 7, 9, {{7, 9}}},
    };
    for (const LineCase& lc : cases) {
        // Without this the pixels of the previous case would still be in the set.
        GFX2::Cls(0, screen);
        GFX2::Line(lc.a, lc.b, lc.c, lc.d, 5, screen);
        EXPECT_EQ(set_pixels(), lc.expected) << lc.a << "," << lc.b << " - " << lc.c << "," << lc.d;
    }
}

TEST_F(Drawing, LineDrawsWithTheLowByteOfItsColour) {
    // Only 0x34, the low byte of 0x1234, can be stored in a one-byte pixel.
    GFX2::Line(2, 2, 4, 2, 0x1234, screen);
    EXPECT_EQ(pc::peek(screen, 2 * 320 + 3), 0x34);
}

TEST_F(Drawing, HlineFillsFromX1UpToButNotIncludingX2) {
    const struct {
        std::uint16_t x1, x2;
    } cases[] = {{5, 8}, {5, 9}, {10, 10}, {0, 320}};
    // The widths 3 and 4 cover an odd and an even run, 10 to 10 must draw nothing, and 0 to 320
    // must fill the row without touching the next one.
    for (const auto& c : cases) {
        GFX2::Cls(0, screen);
        GFX2::Hline(c.x1, c.x2, 7, 9, screen);
        Pixels expected;
        for (int x = c.x1; x < c.x2; ++x) expected.insert({x, 7});
        EXPECT_EQ(set_pixels(), expected) << c.x1 << ".." << c.x2;
    }
}

TEST_F(Drawing, PixelOffsetsWrapInsideTheSegment) {
    GFX2::Putpixel(0, 205, 3, screen);  // 205 * 320 = 65600: wraps to 64
    EXPECT_EQ(pc::peek(screen, 64), 3);
    GFX2::Hline(254, 258, 204, 4, screen);  // 65534 .. 65537: 65534, 65535, 0, 1
    EXPECT_EQ(pc::peek(screen, 0xFFFE), 4);
    EXPECT_EQ(pc::peek(screen, 1), 4);
    EXPECT_EQ(pc::peek(screen, 2), 0);
}

TEST_F(Drawing, PutpixelVGADrawsOnTheDisplay) {
    GFX2::SetMCGA();
    GFX2::PutpixelVGA(10, 2, 44);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 2 * 320 + 10), 44);
}

TEST_F(Drawing, ClsAndFlipCoverTheWholeScreen) {
    GFX2::SetMCGA();
    GFX2::Cls(7, screen);
    EXPECT_EQ(pc::peek(screen, 0), 7);
    EXPECT_EQ(pc::peek(screen, 63999), 7);
    // The screen ends at byte 63999, and the rest of the 64 KB block must be left alone.
    EXPECT_EQ(pc::peek(screen, 64000), 0);
    GFX2::Flip(screen, pc::kVideoSegment);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 0), 7);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 63999), 7);
    GFX2::Cls(0, screen);
    GFX2::Flip(screen, pc::kVideoSegment);
    // A step of 331 is one row down and 11 columns right, so the samples fall on changing columns
    // over the whole height.
    for (std::uint32_t i = 0; i < 64000; i += 331)
        EXPECT_EQ(pc::peek(pc::kVideoSegment, std::uint16_t(i)), 0);
}

}  // namespace
