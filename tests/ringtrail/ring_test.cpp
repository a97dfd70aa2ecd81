// The ring, its palette, its bounce and its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "effects/ringtrail/ringtrail.h"
#include "platform/machine.h"

namespace {

using namespace ringtrail;
using Runs = std::vector<std::pair<int, int>>;  // first and last column of each run

// Scans left to right, so a set cell either stretches the last run by one column or opens a new
// one. Cells 10 to 29 give the one pair {10, 29}; an empty row gives no pairs.
Runs runs_of_row(int y) {
    Runs runs;
    for (int x = 0; x < kRingSize; ++x) {
        if (!ring[y][x]) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.emplace_back(x, x);
    }
    return runs;
}

TEST(Ring, IsAnOctagonWithAnOctagonalHole) {
    struct Row { int y; Runs runs; };
    const Row rows[] = {
        {0, {{10, 29}}},
        {5, {{5, 34}}},
        {6, {{4, 12}, {27, 35}}},
        {12, {{0, 6}, {33, 39}}},
        {13, {{0, 5}, {34, 39}}},
        {19, {{0, 5}, {34, 39}}},
        {33, {{4, 12}, {27, 35}}},
        {39, {{10, 29}}},
    };
    for (const Row& r : rows) EXPECT_EQ(runs_of_row(r.y), r.runs) << "row " << r.y;

    int cells = 0;
    for (int y = 0; y < kRingSize; ++y)
        for (int x = 0; x < kRingSize; ++x) {
            cells += ring[y][x];
            EXPECT_EQ(ring[y][x], ring[x][y]) << x << "," << y;  // as tall as it is wide
        }
    EXPECT_EQ(cells, 708);
}

TEST(Makepal, FillsSevenBandsAndKeepsLevelsPastSixtyThree) {
    makepal();
    struct Entry { int i; std::uint8_t r, g, b; };
    // From entry 30 to 209 the level is 2 * i - 30 kept in eight bits: 142 gives 254, 143 gives
    // 256, stored as 0, and 209 gives 388 - 256 = 132.
    const Entry entries[] = {
        {0, 0, 0, 0},       {29, 58, 0, 0},      {30, 0, 30, 0},      {59, 0, 88, 0},
        {60, 0, 0, 90},     {90, 150, 150, 150}, {120, 210, 210, 0},  {142, 254, 254, 0},
        {143, 0, 0, 0},     {149, 12, 12, 0},    {150, 0, 14, 14},    {180, 74, 0, 74},
        {209, 132, 0, 132}, {210, 0, 0, 0},      {255, 0, 0, 0},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(ringpal[e.i][0], e.r) << e.i;
        EXPECT_EQ(ringpal[e.i][1], e.g) << e.i;
        EXPECT_EQ(ringpal[e.i][2], e.b) << e.i;
    }
}

TEST(Movering, StartsLeftAndUpAndBouncesWithinItsBox) {
    // movering works on globals, so position, colour and directions are all set here, whatever ran
    // before.
    ringx = 100;
    ringy = 100;
    ringcol = 1;
    xdir = ydir = 0;
    movering();
    EXPECT_EQ(ringx, 97);
    EXPECT_EQ(ringy, 98);
    EXPECT_EQ(ringcol, 2);

    int minx = ringx, maxx = ringx, miny = ringy, maxy = ringy;
    for (int frame = 2; frame <= 5000; ++frame) {
        // Kept before the call, because movering overwrites ringcol.
        const std::int16_t colour = ringcol;
        movering();
        EXPECT_EQ(ringcol, colour == kColours ? 1 : colour + 1);
        minx = std::min<int>(minx, ringx);
        maxx = std::max<int>(maxx, ringx);
        miny = std::min<int>(miny, ringy);
        maxy = std::max<int>(maxy, ringy);
    }
    // The limits lie whole steps of 3 across and 2 down from the start: 7 is 100 - 31 * 3 and 152
    // is 100 + 26 * 2. At 253 and 152 the ring's last column is 292 and its last row 191.
    EXPECT_EQ(minx, 7);
    EXPECT_EQ(maxx, 253);
    EXPECT_EQ(miny, 8);
    EXPECT_EQ(maxy, 152);
}

TEST(Drawring, SetsTheRingCellsOverWhatIsThere) {
    pc::testing::reset();
    vgakit::SetMCGA();
    // A background of 5 instead of 0 shows whether the hole and the cut corners leave the screen
    // as it was.
    pc::fill(pc::kVideoSegment, 0, 5, 64000);
    ringx = 253;
    ringy = 152;
    ringcol = 210;
    drawring();
    int ring_pixels = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const std::uint8_t p = pc::peek(pc::kVideoSegment, std::uint16_t(y * 320 + x));
            const bool inside = x >= 253 && x < 293 && y >= 152 && y < 192;
            // Testing inside first keeps the ring's indexes within 0 to 39.
            const bool cell = inside && ring[y - 152][x - 253];
            EXPECT_EQ(p, cell ? 210 : 5) << x << "," << y;
            ring_pixels += cell;
        }
    EXPECT_EQ(ring_pixels, 708);
}

}  // namespace
