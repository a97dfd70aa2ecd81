// The long palette: its runs and its wrap.
#include <gtest/gtest.h>

#include <cstring>

#include "effects/plasmafx/plasmafx.h"
#include "platform/machine.h"

namespace {

using namespace plasmafx;

bool same(const RGBType& a, const RGBType& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The run number is 9 * red + 3 * green + blue, so (0,1,2) is run 5 and (2,2,1) is run 25.
TEST(Makeruns, CountsTheChannelModesInBaseThreeWithBlueFastest) {
    makeruns();
    EXPECT_EQ(start, 0);
    // Entry 0 and entry 200 of each run, for runs (0,0,0), (0,0,1), (0,1,2), (2,2,1).
    struct Probe { int run, i; RGBType level; };
    // Mode 0 stays at 0, mode 1 falls from 63 and climbs back, and mode 2 does the reverse. In run
    // 25, entry 100 has 100 / 4 = 25 in red and green and 63 - 25 = 38 in blue.
    for (const Probe& p : {Probe{0, 0, {0, 0, 0}}, Probe{0, 200, {0, 0, 0}},
                           Probe{1, 0, {0, 0, 63}}, Probe{1, 63, {0, 0, 48}},
                           Probe{1, 200, {0, 0, 50}}, Probe{5, 0, {0, 63, 0}},
                           Probe{5, 127, {0, 32, 31}}, Probe{5, 128, {0, 32, 31}},
                           Probe{25, 0, {0, 0, 63}}, Probe{25, 255, {0, 0, 63}},
                           Probe{25, 100, {25, 25, 38}}})
        EXPECT_TRUE(same(biiiigpallette[p.run * 256 + p.i], p.level)) << p.run << " " << p.i;
}

TEST(Shiftpalette, WrapsThePsychedelicStripToItsBlackRun) {
    pc::testing::reset();
    makeruns();
    effect = 1;
    std::memset(bob2, 0, sizeof bob2);
    // The first shift takes the last entry and wraps, and the second takes entry 0, which pushes
    // the earlier one down from 255 to 254.
    start = kLongPalette - 1;

    shiftpalette();
    EXPECT_EQ(start, 0);
    shiftpalette();
    EXPECT_EQ(start, 1);

    EXPECT_TRUE(same(bob2[254], RGBType{0, 0, 63}));  // last entry of run (2,2,1)
    EXPECT_TRUE(same(bob2[255], RGBType{0, 0, 0}));   // first of run (0,0,0)
}

}  // namespace
