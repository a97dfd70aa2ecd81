/*
 * Runs spiraltables headless and checks its two drawing stages: a captioned one, then one that
 * uses two tables allocated after the first key. Lifecycle() extracts the order of mode sets, key
 * reads, heap traffic and exit, which the success and failure tests compare as a whole.
 * ExpectSpirals() pins the first drawing to exact figures, and the second is then compared with
 * the first pixel by pixel. Further tests cover a failed allocation, a key that delivers two
 * bytes, and a second key that does not come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

const std::string kCaption = "Without pregenerated arrays.";
constexpr int kCaptionRows = 8;

// Screen clears, mode sets, key reads, heap traffic and the exit.
std::vector<std::string> Lifecycle(const scenario::Run& r) {
    // Events of the first list keep their values, as in "getch 61"; those of the second are
    // reduced to their bare names, so heap details do not enter the comparison.
    return r.lifecycle({"mode", "getch", "exit"}, {"clrscr", "alloc", "alloc-fail", "free"});
}

// The palette holds three bytes per colour, red first: colour 2 starts at byte 6.
int Red(const pc::Frame& f, int colour) { return f.dac[std::size_t(colour * 3)]; }

void ExpectSpirals(const pc::Frame& f) {
    // The extremes start beyond the opposite edges, so the first lit pixel replaces all four.
    int left = 320, right = -1, top = 200, bottom = -1, lit = 0, highest = 0;
    for (int y = kCaptionRows; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int p = scenario::pixel(f, x, y);
            if (p == 0) continue;
            ++lit;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            highest = std::max(highest, p);
        }
    // 180 units of angle are 3 radians: the 18 spirals wind a little less than a turn.
    EXPECT_EQ(left, 128);
    // The outermost spiral starts at radius 60 to the right of column 160, which gives 220.
    EXPECT_EQ(right, 220);
    EXPECT_EQ(top, 81);
    EXPECT_EQ(bottom, 146);
    EXPECT_EQ(lit, 2667);
    // The innermost spiral starts at radius 43 and has colour 61 - 43 = 18.
    EXPECT_EQ(highest, 18);
    // Each spiral starts at angle 0 on its radius, outermost in colour 1.
    for (int radius = 43; radius <= 60; ++radius)
        EXPECT_EQ(scenario::pixel(f, 160 + radius, 100), 61 - radius) << radius;
}

TEST(Spiraltables, BothDrawingsShowTheSameSpiralsUnderATurningRamp) {
    // Frames 60 and 61 are neighbours within the first drawing, so they show one step of the ramp;
    // frame 140 belongs to the second drawing, after the key a.
    scenario::Run r = scenario::run({.program = "spiraltables",
                                     .keys = "+1s a +1s b",
                                     .capture_at = "60,61,140",
                                     .env = {{"PC_BUDGET", "10"}},
                                     .workdir = scenario::temp_dir("spiraltables")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kCaption);
    // The key values are hexadecimal: 61 is a, 62 is b. Both tables are released before the second
    // key is read, so they live no longer than the drawing needs them.
    EXPECT_EQ(Lifecycle(r), (std::vector<std::string>{"clrscr", "mode 13", "getch 61", "alloc", "alloc", "free",
                                                      "free", "getch 62", "mode 03", "exit 0"}));

    const auto* first = r.at_frame(60);
    const auto* next = r.at_frame(61);
    const auto* second = r.at_frame(140);
    // The lookups return pointers; a frame that was not captured must stop the test before they
    // are followed.
    ASSERT_TRUE(first && next && second);

    // The caption in the top-left corner of the first drawing only.
    int caption = 0, caption_elsewhere = 0, second_caption = 0;
    for (int y = 0; y < kCaptionRows; ++y)
        for (int x = 0; x < 320; ++x) {
            const int p = scenario::pixel(first->frame, x, y);
            caption += p != 0;
            // The caption has 28 characters of 8 pixels, so lit pixels must have colour 15 and lie
            // left of column 224.
            caption_elsewhere += p != 0 && (p != 15 || x >= int(kCaption.size()) * 8);
            second_caption += scenario::pixel(second->frame, x, y) != 0;
        }
    EXPECT_GT(caption, 0);
    EXPECT_EQ(caption_elsewhere, 0);
    EXPECT_EQ(second_caption, 0);

    ExpectSpirals(first->frame);
    // The table angles wrap after 900 points, where the computed ones go on past 6
    // radians; that is within six pixels of the centre, and no pixel shows it.
    int different = 0;
    for (int y = kCaptionRows; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            different += scenario::pixel(first->frame, x, y) != scenario::pixel(second->frame, x, y);
    EXPECT_EQ(different, 0);

    // Reds 12, 15, ..., 63 in some turn, each colour taking the next one's red per retrace.
    const pc::Frame& a = first->frame;
    const pc::Frame& b = next->frame;
    std::vector<int> reds;
    for (int c = 1; c <= 18; ++c) {
        reds.push_back(Red(a, c));
        // The OR of green and blue is 0 only if both are 0.
        EXPECT_EQ(a.dac[std::size_t(c * 3 + 1)] | a.dac[std::size_t(c * 3 + 2)], 0) << c;
        // Colour 18 wraps to colour 1, because the ramp covers colours 1 to 18.
        EXPECT_EQ(Red(b, c), Red(a, c == 18 ? 1 : c + 1)) << c;
    }
    // Sorting removes the unknown turn of the ramp: entry 0 must be 12 and entry 17 must be 63.
    std::sort(reds.begin(), reds.end());
    for (int k = 0; k < 18; ++k) EXPECT_EQ(reds[std::size_t(k)], 3 * k + 12);
}

struct FailCase {
    // Which allocation is to fail, counted from 1.
    const char* fail_alloc;
    std::vector<std::string> heap;  // heap traffic after the first key
};

// GoogleTest finds this by its name and uses it to show the parameter in messages.
void PrintTo(const FailCase& c, std::ostream* os) { *os << "PC_FAIL_ALLOC=" << c.fail_alloc; }

class SpiraltablesWithoutMemory : public testing::TestWithParam<FailCase> {};

TEST_P(SpiraltablesWithoutMemory, LeavesGraphicsAfterTheFirstDrawingAndEndsWithCodeOne) {
    scenario::Run r = scenario::run({.program = "spiraltables",
                                     .keys = "+1s a",
                                     .env = {{"PC_BUDGET", "10"}, {"PC_FAIL_ALLOC", GetParam().fail_alloc}},
                                     .workdir = scenario::temp_dir("spiraltables")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, kCaption + "Insufficient memory for lookup tables, exiting...");
    std::vector<std::string> expected{"clrscr", "mode 13", "getch 61"};
    // The case's heap events go between the first key and the return to text mode; no second key
    // read may appear.
    expected.insert(expected.end(), GetParam().heap.begin(), GetParam().heap.end());
    expected.insert(expected.end(), {"mode 03", "exit 1"});
    EXPECT_EQ(Lifecycle(r), expected);
    ASSERT_FALSE(r.trace.empty());
    // The last trace line must report that no memory is still held.
    EXPECT_TRUE(r.trace.back().ends_with("held 0")) << r.trace.back();
}

// Both allocations are attempted even if the first one fails, and the one that succeeded is freed.
// The two cases thus differ just in the order of alloc and alloc-fail.
INSTANTIATE_TEST_SUITE_P(Tables, SpiraltablesWithoutMemory,
                         testing::Values(FailCase{"1", {"alloc-fail", "alloc", "free"}},
                                         FailCase{"2", {"alloc", "alloc-fail", "free"}}));

TEST(Spiraltables, AnExtendedKeyEndsTheSecondStageOnceTheTablesAreDrawn) {
    scenario::Run r = scenario::run({.program = "spiraltables",
                                     .keys = "+1s Up",
                                     .env = {{"PC_BUDGET", "10"}},
                                     .workdir = scenario::temp_dir("spiraltables")});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto reads = r.events("getch");
    ASSERT_EQ(reads.size(), 2u);
    // Up arrives as two bytes: 00 ends the first stage, and the waiting 48 ends the second as soon
    // as it reads a key, at most two frames later. The two frees show that the tables were still
    // built and released.
    EXPECT_TRUE(reads[0].ends_with("getch 00"));
    EXPECT_TRUE(reads[1].ends_with("getch 48"));
    const long first = long(scenario::frame_of(reads[0])), second = long(scenario::frame_of(reads[1]));
    EXPECT_LE(second - first, 2);
    EXPECT_EQ(r.events("free").size(), 2u);
}

TEST(Spiraltables, TheRampTurnsOnUntilTheSecondKey) {
    scenario::Run r = scenario::run({.program = "spiraltables",
                                     .keys = "+1s a",
                                     .env = {{"PC_BUDGET", "5"}},
                                     .workdir = scenario::temp_dir("spiraltables")});
    // With no second key the program is still running when its budget ends, hence 124 and a single
    // key read.
    EXPECT_EQ(r.status, 124) << r.err;
    EXPECT_EQ(r.events("getch").size(), 1u);
}

}  // namespace
