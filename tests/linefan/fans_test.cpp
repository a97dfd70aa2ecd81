#include <algorithm>
#include <cstring>

#include "display_fixture.h"
#include "primitives/line_fans/line_fans.h"
#include "primitives/linefan/linefan.h"
#include "primitives/linefanalt/linefanalt.h"
#include "primitives/linefanonce/linefanonce.h"

namespace {

using namespace line_fans;
using linefan::kLinefan;
using linefanalt::kLinefanAlt;
using linefanonce::kLinefanOnce;

using Fans = DisplayTest;

// Every entry of Pall different: entry k holds (k % 64, k / 64, 1).
void load_distinct_entries() {
    for (int k = 0; k < 256; ++k) {
        Pall[k][0] = std::uint8_t(k % 64);
        Pall[k][1] = std::uint8_t(k / 64);
        Pall[k][2] = 1;
    }
}

std::array<std::uint8_t, 3> distinct_entry(int k) { return {std::uint8_t(k % 64), std::uint8_t(k / 64), 1}; }

TEST_F(Fans, PalPlayTurnsEntriesOneToTwoHundredOnePlaceAfterARetrace) {
    load_distinct_entries();
    const auto frames = pc::frame_count();
    PalPlay();
    EXPECT_EQ(pc::frame_count() - frames, 1u);
    EXPECT_EQ(dac_entry(0), distinct_entry(0));
    EXPECT_EQ(dac_entry(1), distinct_entry(200));
    for (int k = 2; k <= 200; ++k) ASSERT_EQ(dac_entry(k), distinct_entry(k - 1)) << k;
    for (int k = 201; k < 256; ++k) ASSERT_EQ(dac_entry(k), distinct_entry(k)) << k;
}

TEST_F(Fans, PalPlayByTwoMovesEntriesUpTwoWithoutWaiting) {
    load_distinct_entries();
    const auto frames = pc::frame_count();
    linefanalt::PalPlay();
    EXPECT_EQ(pc::frame_count(), frames);
    EXPECT_EQ(dac_entry(0), distinct_entry(0));
    EXPECT_EQ(dac_entry(1), distinct_entry(200));
    EXPECT_EQ(dac_entry(2), distinct_entry(2));
    for (int k = 3; k <= 201; ++k) ASSERT_EQ(dac_entry(k), distinct_entry(k - 2)) << k;
    for (int k = 202; k < 256; ++k) ASSERT_EQ(dac_entry(k), distinct_entry(k)) << k;
}

struct FanCase {
    const char* name;
    const FanVariant* variant;
    int groups;
    int top, bottom;
    bool paced;  // PalPlay waits for a retrace: one group a frame
};

void PrintTo(const FanCase& c, std::ostream* os) { *os << c.name; }

class FanPictures : public DisplayTest, public testing::WithParamInterface<FanCase> {};

TEST_P(FanPictures, FourFansBetweenTheTwoRowsOverTheRedRamp) {
    const FanCase& c = GetParam();
    const auto frames = pc::frame_count();
    SetUpScreen(*c.variant);
    const std::uint64_t frames_taken = pc::frame_count() - frames;
    if (c.paced) EXPECT_EQ(frames_taken, std::uint64_t(c.groups));
    else EXPECT_LT(frames_taken, std::uint64_t(c.groups / 4));

    // The corner rows hold only the four corners, in the last group's colour: no line
    // draws its end point.
    for (int row : {c.top, c.bottom})
        for (int x = 0; x < 320; ++x)
            EXPECT_EQ(pixel(x, row), x == 99 || x == 199 ? c.groups : 0) << x << ", " << row;
    int left = 320, right = -1, highest = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int p = pixel(x, y);
            if (p == 0) continue;
            EXPECT_TRUE(y >= c.top && y <= c.bottom) << x << ", " << y;
            left = std::min(left, x);
            right = std::max(right, x);
            highest = std::max(highest, p);
        }
    EXPECT_EQ(highest, c.groups);
    // The widest lines end one column short of 199 - i and 99 + i.
    EXPECT_EQ(left, std::min(99, 199 - (c.groups - 1) + 1));
    EXPECT_EQ(right, std::max(199, 99 + (c.groups - 1) - 1));

    // The ramp is red only, and entry 0 and the entries above it stay black.
    for (int k = 0; k < 256; ++k) {
        ASSERT_EQ(Pall[k][1] | Pall[k][2], 0) << k;
        if (k == 0 || k > 201) {
            ASSERT_EQ(Pall[k][0], 0) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, FanPictures,
                         testing::Values(FanCase{"linefan", &kLinefan, 111, 33, 166, true},
                                         FanCase{"linefanonce", &kLinefanOnce, 111, 33, 166, true},
                                         FanCase{"linefanalt", &kLinefanAlt, 99, 0, 199, false}));

TEST_F(Fans, AfterTheFansTheRampHasTurnedOncePerGroup) {
    SetUpScreen(kLinefan);
    // 111 turns of one place through entries 1..200: entry k holds the red of entry
    // ((k - 1 - 111) mod 200) + 1.
    for (int k = 1; k <= 200; ++k) {
        const int from = ((k - 1 - 111) % 200 + 200) % 200 + 1;
        ASSERT_EQ(dac_entry(k), (std::array<std::uint8_t, 3>{std::uint8_t(from % 64), 0, 0})) << k;
    }
}

}  // namespace
