// zoompic and zoomtrail run headless: cycles of 200 frames until a key, the cleared and
// the trailing frames, the missing picture.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

// One scripted run: the program, the keys fed to it and the number of frames it must show before
// it ends. The stream operator lets a failing case print its name.
struct Cycle {
    const char* name;
    const char* program;
    const char* keys;
    std::size_t flips;
    friend std::ostream& operator<<(std::ostream& os, const Cycle& c) { return os << c.name; }
};

class CycleTest : public ::testing::TestWithParam<Cycle> {};

// The key is tested after each whole cycle and read before text mode returns.
TEST_P(CycleTest, KeyEndsTheCycleItFallsIn) {
    const Cycle& c = GetParam();
    const scenario::Run r =
        scenario::run({.program = c.program, .keys = c.keys, .env = {{"PC_BUDGET", "20"}}});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.events("flip").size(), c.flips);
    // An ASSERT, since the first getch event is indexed below; exactly one means that the key was
    // read once.
    ASSERT_EQ(r.events("getch").size(), 1u);
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
    // Position of the first trace entry equal to the text. An absent text gives the trace's size,
    // which is past every real position.
    const auto line = [&](const std::string& text) {
        for (std::size_t i = 0; i < r.trace.size(); ++i)
            if (r.trace[i] == text) return i;
        return r.trace.size();
    };
    EXPECT_LT(line(r.events("getch")[0]), line(modes[1]));
}

// A key at frame 10 or at frame 190 ends the run at 200 frames, while one at frame 250 comes after
// the first test and costs a second full cycle, so 400.
INSTANTIATE_TEST_SUITE_P(
    Keys, CycleTest,
    ::testing::Values(Cycle{"typed_ahead", "zoompic", "x", 200},
                      Cycle{"early_in_the_first_cycle", "zoompic", "+10f x", 200},
                      Cycle{"late_in_the_first_cycle", "zoomtrail", "+190f x", 200},
                      Cycle{"in_the_second_cycle", "zoomtrail", "+250f x", 400}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// The right and bottom edges are exclusive: kLargest holds columns 14 to 305 and rows 9 to 189.
struct Area {
    int x, y, w, h;
    bool holds(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
constexpr Area kLargest{14, 9, 292, 181};  // depth 14
// Columns 24 to 296 and rows 15 to 183, so it lies wholly inside kLargest; the ring count below
// relies on that.
constexpr Area kNext{24, 15, 273, 169};    // depth 15, the frame after

// The frames shown after the largest picture and after the one that follows it.
std::vector<scenario::Capture> frames_around_the_largest(const std::string& program) {
    // The key is waiting from the start, so the run lasts one cycle of 200 frames, long enough to
    // reach both captures.
    const scenario::Run r = scenario::run(
        {.program = program, .keys = "x", .capture_at = "101,102", .env = {{"PC_BUDGET", "20"}}});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.captures;
}

std::vector<std::uint8_t> sample_palette() {
    std::ifstream in(scenario::data_dir() + "/from.cel", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // Bytes 32 to 799, the palette behind the header; the file must hold at least 800 bytes for
    // these iterators to be valid.
    return {bytes.begin() + 32, bytes.begin() + 800};
}

int pixels_outside(const pc::Frame& f, const Area& a) {
    int n = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) n += !a.holds(x, y) && scenario::pixel(f, x, y) != 0;
    return n;
}

TEST(Zoompic, EachFrameShowsOnlyTheScaledPictureOnColour0) {
    const std::vector<scenario::Capture> frames = frames_around_the_largest("zoompic");
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(pixels_outside(frames[0].frame, kLargest), 0);
    EXPECT_EQ(pixels_outside(frames[1].frame, kNext), 0);
    EXPECT_NE(scenario::pixel(frames[0].frame, kLargest.x, kLargest.y), 0);
    // The last column and row inside kLargest, 14 + 292 - 1 and 9 + 181 - 1. Together with the top
    // left corner it shows that the picture reaches both ends of the area.
    EXPECT_NE(scenario::pixel(frames[0].frame, 305, 189), 0);
    const std::vector<std::uint8_t> palette = sample_palette();
    EXPECT_TRUE(std::equal(palette.begin(), palette.end(), frames[0].frame.dac.begin()));
}

TEST(Zoomtrail, ShrinkingPictureLeavesTheLargerFrameAroundIt) {
    const std::vector<scenario::Capture> frames = frames_around_the_largest("zoomtrail");
    ASSERT_EQ(frames.size(), 2u);
    const pc::Frame &largest = frames[0].frame, &next = frames[1].frame;
    EXPECT_EQ(pixels_outside(largest, kLargest), 0);
    EXPECT_EQ(pixels_outside(next, kLargest), 0);
    int ring = 0, inner_changed = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            if (kLargest.holds(x, y) && !kNext.holds(x, y)) {
                ASSERT_EQ(scenario::pixel(next, x, y), scenario::pixel(largest, x, y))
                    << x << "," << y;
                ++ring;
            }
            if (kNext.holds(x, y))
                inner_changed += scenario::pixel(next, x, y) != scenario::pixel(largest, x, y);
        }
    // 52852 - 46137 = 6715 pixels, those the smaller picture no longer covers.
    EXPECT_EQ(ring, 292 * 181 - 273 * 169);
    // Without this, a second frame identical to the first would pass, as its ring matches too.
    EXPECT_GT(inner_changed, 1000);
}

TEST(Zoom, MissingPictureEndsInTextModeWithCode1) {
    for (const char* program : {"zoompic", "zoomtrail"}) {
        const scenario::Run r =
            scenario::run({.program = program, .workdir = scenario::temp_dir("nopicture")});
        EXPECT_EQ(r.status, 1) << program;
        EXPECT_EQ(r.out, "Error opening file from.cel\n") << program;
        const std::vector<std::string> modes = r.events("mode");
        // Stops here when no mode was set, because back() needs at least one entry.
        ASSERT_FALSE(modes.empty()) << program;
        EXPECT_NE(modes.back().find("mode 03"), std::string::npos) << program;
    }
}

}  // namespace
