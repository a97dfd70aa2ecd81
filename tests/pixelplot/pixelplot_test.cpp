#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/scenario/scenario.h"

namespace {

const std::string kIntroduction =
    "What will happen is that I will clear the screen twice.  After\n"
    "each clear screen you will have to hit a key.  I will then fill\n"
    "the screen twice with randomly colored pixels using 2 different\n"
    "methods, after each of which you will have to hit a key. I will\n"
    "then return you to text mode.\n\n"
    "Hit any key to continue ...\n";
const std::string kClosing = "             Varnholt\n\nHit any key to exit ...";

// Colours of the two fills: the unseeded sequence, column by column, the second fill
// continuing the first. Index [fill][x * 200 + y].
std::vector<std::vector<std::uint8_t>> ExpectedFills() {
    pc::srand(1);
    std::vector<std::vector<std::uint8_t>> fills(2, std::vector<std::uint8_t>(64000));
    for (auto& fill : fills)
        for (auto& colour : fill) colour = static_cast<std::uint8_t>(pc::rand());
    return fills;
}

void ExpectFill(const pc::Frame& frame, const std::vector<std::uint8_t>& fill) {
    ASSERT_EQ(frame.width, 320);
    int wrong = 0;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 200; ++y) wrong += scenario::pixel(frame, x, y) != fill[std::size_t(x * 200 + y)];
    EXPECT_EQ(wrong, 0);
}

void ExpectUniform(const pc::Frame& frame, int colour) {
    ASSERT_EQ(frame.width, 320);
    int wrong = 0;
    for (std::uint8_t p : frame.pixels) wrong += p != colour;
    EXPECT_EQ(wrong, 0) << "colour " << colour;
}

TEST(Pixelplot, ShowsEachStageAtItsKeyWait) {
    // Each key comes well after the program waits for it, so every read waits.
    scenario::Run r = scenario::run({.program = "pixelplot",
                                     .keys = "+1s a +1s b +1s c +3s d +1s e +1s f",
                                     .capture_at = "key,mode",
                                     .workdir = scenario::temp_dir("pixelplot")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kIntroduction + kClosing);

    std::vector<const scenario::Capture*> keys, modes;
    for (const auto& c : r.captures) (c.event == "key" ? keys : modes).push_back(&c);
    ASSERT_EQ(keys.size(), 6u);
    ASSERT_EQ(modes.size(), 2u);
    const auto fills = ExpectedFills();
    EXPECT_EQ(keys[0]->frame.width, 720);  // the introduction, in text mode
    ExpectUniform(keys[1]->frame, 32);
    ExpectUniform(keys[2]->frame, 90);
    ExpectFill(keys[3]->frame, fills[0]);
    ExpectFill(keys[4]->frame, fills[1]);
    ExpectUniform(modes[1]->frame, 0);  // cleared once the last fill's key was read
    EXPECT_EQ(keys[5]->frame.width, 720);
}

TEST(Pixelplot, FirstFillGoesThroughTheBiosAndTheSecondNever) {
    scenario::Run r = scenario::run({.program = "pixelplot",
                                     .keys = "a b c d e f",
                                     .workdir = scenario::temp_dir("pixelplot")});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto fills = ExpectedFills();

    // Each BIOS call in the order of the first fill, between the third and fourth keys.
    std::vector<std::string> between[3];
    int keys_read = 0;
    for (const std::string& line : r.trace) {
        if (line.find(" getch ") != std::string::npos) ++keys_read;
        else if (line.find(" int10 0C") != std::string::npos && keys_read >= 3 && keys_read <= 5)
            between[keys_read - 3].push_back(line);
    }
    ASSERT_EQ(between[0].size(), 64000u);
    for (std::size_t i = 0; i < 64000; ++i) {
        char expected[40];
        std::snprintf(expected, sizeof expected, " int10 0C%02X 0001 %04zX %04zX", fills[0][i], i / 200,
                      i % 200);
        ASSERT_NE(between[0][i].find(expected), std::string::npos) << i << ": " << between[0][i];
    }
    EXPECT_TRUE(between[1].empty());
    EXPECT_TRUE(between[2].empty());

    // The pacing shows the difference: the BIOS fill takes many frames, the memory fill few.
    const auto getch = r.events("getch");
    ASSERT_EQ(getch.size(), 6u);
    const long bios_frames = long(scenario::frame_of(getch[3]) - scenario::frame_of(getch[2]));
    const long memory_frames = long(scenario::frame_of(getch[4]) - scenario::frame_of(getch[3]));
    EXPECT_GE(bios_frames, 35);
    EXPECT_GT(bios_frames, 10 * memory_frames);
}

struct KeyCase {
    const char* keys;
    int status;
    const char* transcript_tail;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "keys \"" << c.keys << '"'; }

class PixelplotKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(PixelplotKeys, SixKeyCodesEndTheProgram) {
    scenario::Run r = scenario::run({.program = "pixelplot",
                                     .keys = GetParam().keys,
                                     .workdir = scenario::temp_dir("pixelplot")});
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_EQ(r.out, kIntroduction + GetParam().transcript_tail);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, PixelplotKeys,
    testing::Values(KeyCase{"a b c d e f", 0, kClosing.c_str()},
                    KeyCase{"a b c d e", 124, kClosing.c_str()},   // the last key is still awaited
                    KeyCase{"a b c d e f g", 0, kClosing.c_str()},  // a spare key is left unread
                    KeyCase{"a Up c d e", 0, kClosing.c_str()},     // an extended key passes two stages
                    KeyCase{"Up Up", 124, ""},                     // waits after the second fill
                    KeyCase{"Up Up Up", 0, kClosing.c_str()}));

}  // namespace
