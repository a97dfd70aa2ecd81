// The solid cube of letterflysolid's key m; the fly-ins are tested with letterflyplus.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

constexpr int kOpening = 100;
constexpr int kClosing = 100;
constexpr int kFlyInCopies = 61;
const std::string kMenuPrompt = "\rType one: D O R F K L E D";

scenario::Run run(const std::string& keys, const std::string& capture_at = {}) {
    return scenario::run({.program = "letterflysolid",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "60"}},
                          .workdir = scenario::temp_dir("letterflysolid")});
}

std::vector<long> flip_frames(const scenario::Run& r) {
    std::vector<long> frames;
    for (const std::string& line : r.events("flip")) frames.push_back(long(scenario::frame_of(line)));
    return frames;
}

TEST(LetterflysolidM, OpensSpinsAndClosesTheGradientCubeAndPrintsNothing) {
    const scenario::Run r = run("m Esc Esc", "flip,mode");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kMenuPrompt);

    const std::vector<long> flips = flip_frames(r);
    ASSERT_EQ(flips.size(), std::size_t(kOpening + 1 + kClosing));
    for (std::size_t i = 1; i < flips.size(); ++i)
        EXPECT_GT(flips[i], flips[i - 1]) << "copy " << i << " without a retrace wait";
    const std::vector<std::string> reads = r.events("getch");
    ASSERT_EQ(reads.size(), 3u);
    const long menu_read = long(scenario::frame_of(reads[0])), spin_read = long(scenario::frame_of(reads[1]));
    EXPECT_GE(flips[0] - menu_read, 35);  // the 500 ms pause
    EXPECT_GT(spin_read, flips[kOpening - 1]);  // the spin reads after its frame
    EXPECT_LT(spin_read, flips[kOpening + 1]);

    // The spin frame: the cube in face sums 1 .. 15 on rows 28 .. 173, black lines.
    const pc::Frame& spin = r.captures[std::size_t(1 + kOpening)].frame;
    int inside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int c = scenario::pixel(spin, x, y);
            if (c == 0) continue;
            ASSERT_LE(c, 15) << x << "," << y;
            ASSERT_TRUE(y >= 28 && y <= 173) << x << "," << y;
            ++inside;
        }
    }
    EXPECT_GT(inside, 3000);

    // Before text mode: two lines in colour 8 on rows 100 and 101, under the gradient.
    const pc::Frame& last = r.captures.back().frame;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(scenario::pixel(last, x, y), (y == 100 || y == 101) ? 8 : 0) << x << "," << y;
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(last.dac[3 * i], 4 * i + 3) << i;
        EXPECT_EQ(last.dac[3 * i + 1], 0) << i;
        EXPECT_EQ(last.dac[3 * i + 2], 60 - 4 * i) << i;
    }
    EXPECT_EQ(last.dac[3 * 100], 50);
    EXPECT_EQ(last.dac[3 * 100 + 1], 50);
    EXPECT_EQ(last.dac[3 * 100 + 2], 50);
}

TEST(LetterflysolidM, TheSpinDropsOneKeyAFrameAndEndsOnEsc) {
    struct Case {
        const char* keys;
        int spin_frames;
    };
    const Case cases[] = {
        {"m x d Esc Esc", 3},  // d is dropped, not flown in
        {"m +60f Esc Esc", 1},  // typed during the opening
    };
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys);
        ASSERT_EQ(r.status, 0) << c.keys << r.err;
        EXPECT_EQ(r.out, kMenuPrompt) << c.keys;
        EXPECT_EQ(r.events("flip").size(), std::size_t(kOpening + c.spin_frames + kClosing))
            << c.keys;
    }
}

// Colour 9 of the faces is the default light blue until m sets the gradient.
TEST(LetterflysolidM, LaterFlyInsShowColourNineOfTheGradient) {
    const scenario::Run before = run("d Esc", "mode");
    const scenario::Run after = run("m Esc d Esc", "mode");
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, kMenuPrompt + "\rType one: D O R F K L E D ");
    EXPECT_EQ(after.events("flip").size(), std::size_t(kOpening + 1 + kClosing + kFlyInCopies));
    const pc::Frame& a = after.captures.back().frame;
    EXPECT_EQ(a.dac[27], 39);
    EXPECT_EQ(a.dac[28], 0);
    EXPECT_EQ(a.dac[29], 24);
    const pc::Frame& b = before.captures.back().frame;
    EXPECT_NE(std::vector<std::uint8_t>(b.dac.begin() + 27, b.dac.begin() + 30),
              std::vector<std::uint8_t>(a.dac.begin() + 27, a.dac.begin() + 30));
    // Below the prompt's row the same letter in the same colour index.
    EXPECT_TRUE(std::equal(a.pixels.begin() + 8 * 320, a.pixels.end(), b.pixels.begin() + 8 * 320));
    EXPECT_GT(std::count(a.pixels.begin() + 8 * 320, a.pixels.end(), 9), 500);
}

}  // namespace
