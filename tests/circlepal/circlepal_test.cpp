#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

std::vector<std::string> Lifecycle(const scenario::Run& r) {
    return r.lifecycle({"mode", "getch", "exit"}, {"clrscr"});
}

// How many places the ramp (red i % 30 + 33 in entries 1..199) has turned outward, or -1
// when the DAC does not hold it turned with colour 200 repeating colour 1 and colours 0
// and 201..255 black.
int RampTurn(const pc::Frame& f) {
    auto level = [&](int colour, int component) { return int(f.dac[std::size_t(colour * 3 + component)]); };
    for (int t = 0; t < 199; ++t) {
        bool match = true;
        for (int k = 0; k < 256 && match; ++k) {
            int red = 0;
            if (k >= 1 && k <= 199) red = ((k - 1 - t) % 199 + 199) % 199 + 1;
            if (k == 200) red = ((0 - t) % 199 + 199) % 199 + 1;
            if (red != 0) red = red % 30 + 33;
            match = level(k, 0) == red && level(k, 1) == 0 && level(k, 2) == 0;
        }
        if (match) return t;
    }
    return -1;
}

TEST(Circlepal, TwentyCirclesUnderARampThatTurnsOnThroughTheFirstKey) {
    scenario::Run r = scenario::run({.program = "circlepal",
                                     .keys = "+1s a +1s b",
                                     .capture_at = "60,80",
                                     .env = {{"PC_BUDGET", "10"}},
                                     .workdir = scenario::temp_dir("circlepal")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Lifecycle(r),
              (std::vector<std::string>{"clrscr", "mode 13", "getch 61", "getch 62", "mode 03", "exit 0"}));

    const auto* before = r.at_frame(60);
    const auto* after = r.at_frame(80);  // the first key came at frame 70
    ASSERT_TRUE(before && after);
    const pc::Frame& f = before->frame;
    int left = 320, right = -1, top = 200, bottom = -1, highest = 0, in_column_180 = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int p = scenario::pixel(f, x, y);
            if (p == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            highest = std::max(highest, p);
            in_column_180 += x == 180;
        }
    // Offsets are truncated toward zero: only angle 0 reaches a full radius (cosine 1),
    // every other side stops one pixel short of it.
    EXPECT_EQ(left, 141);
    EXPECT_EQ(right, 180);
    EXPECT_EQ(top, 81);
    EXPECT_EQ(bottom, 119);
    EXPECT_EQ(in_column_180, 1);
    EXPECT_EQ(scenario::pixel(f, 180, 100), 20);
    EXPECT_EQ(scenario::pixel(f, 160, 100), 1);
    EXPECT_EQ(highest, 20);

    // One place a retrace, on through the first key.
    const int turn = RampTurn(before->frame);
    ASSERT_GE(turn, 0);
    EXPECT_EQ(RampTurn(after->frame), (turn + 20) % 199);
}

struct KeyCase {
    const char* keys;
    int status;
    std::vector<std::string> lifecycle;
    bool second_stage_at_once;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "keys \"" << c.keys << '"'; }

class CirclepalKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(CirclepalKeys, TwoKeyCodesEndIt) {
    const KeyCase& c = GetParam();
    scenario::Run r = scenario::run({.program = "circlepal",
                                     .keys = c.keys,
                                     .env = {{"PC_BUDGET", "5"}},
                                     .workdir = scenario::temp_dir("circlepal")});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(Lifecycle(r), c.lifecycle);
    if (c.second_stage_at_once) {
        const auto reads = r.events("getch");
        ASSERT_EQ(reads.size(), 2u);
        EXPECT_EQ(scenario::frame_of(reads[0]), scenario::frame_of(reads[1]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CirclepalKeys,
    testing::Values(
        // The ramp turns on after the first key until the budget runs out.
        KeyCase{"+1s a", 124, {"clrscr", "mode 13", "getch 61", "exit 124"}, false},
        // An extended key's second code ends the second stage at once.
        KeyCase{"+1s Up", 0, {"clrscr", "mode 13", "getch 00", "getch 48", "mode 03", "exit 0"}, true},
        KeyCase{"a b", 0, {"clrscr", "mode 13", "getch 61", "getch 62", "mode 03", "exit 0"}, true}));

}  // namespace
