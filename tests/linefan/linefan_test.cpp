#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/vga.h"
#include "tests/scenario/scenario.h"

namespace {

const std::string kClosing = "DORFKLED BBS. \t             - Varnholt\n\nHit any key to exit ...\n\n";

// The program's life from its trace: screen clears, mode sets, key reads, exit.
std::vector<std::string> Lifecycle(const scenario::Run& r) {
    return r.lifecycle({"mode", "getch", "exit"}, {"clrscr"});
}

std::string KeyCodesRead(const scenario::Run& r) {
    std::string codes;
    for (const std::string& line : r.events("getch")) {
        if (!codes.empty()) codes += ' ';
        codes.append(line, line.size() - 2, 2);
    }
    return codes;
}

// Frames of the DAC read-index writes of colour 0: the palette grab, then one at the
// start of each fade step (64 up, 64 down a cycle).
std::vector<std::uint64_t> FadeStepFrames(const scenario::Run& r) {
    std::vector<std::uint64_t> frames;
    for (const std::string& line : r.trace)
        if (line.ends_with(" out 3C7 00")) frames.push_back(scenario::frame_of(line));
    return frames;
}

// How many places the red ramp of entries 1..200 has turned, or -1 when the DAC does not
// hold the ramp (entries 0 and 201..255 black, green and blue 0 throughout).
int RampTurn(const pc::Frame& f) {
    for (int t = 0; t < 200; ++t) {
        bool match = true;
        for (int k = 0; k < 256 && match; ++k) {
            const int from = ((k - 1 - t) % 200 + 200) % 200 + 1;
            const int red = k >= 1 && k <= 200 ? from % 64 : 0;
            match = f.dac[std::size_t(k * 3)] == red && f.dac[std::size_t(k * 3 + 1)] == 0 &&
                    f.dac[std::size_t(k * 3 + 2)] == 0;
        }
        if (match) return t;
    }
    return -1;
}

TEST(Linefan, FansThenARandomPictureFadedInThenTheClosingLines) {
    scenario::Run r = scenario::run({.program = "linefan",
                                     .keys = "+3s a +2s b +1s c",
                                     .capture_at = "150,160,400,mode",
                                     .env = {{"PC_BUDGET", "30"}},
                                     .workdir = scenario::temp_dir("linefan")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kClosing);
    EXPECT_EQ(Lifecycle(r), (std::vector<std::string>{"clrscr", "mode 13", "getch 61", "getch 62", "mode 03",
                                                      "getch 63", "clrscr", "exit 0"}));

    // The finished fans while the ramp turns one place a retrace until the first key.
    const auto* fans = r.at_frame(150);
    const auto* later = r.at_frame(160);
    ASSERT_TRUE(fans && later);
    EXPECT_EQ(scenario::pixel(fans->frame, 199, 33), 111);
    EXPECT_EQ(scenario::pixel(fans->frame, 99, 166), 111);
    const int turn = RampTurn(fans->frame);
    ASSERT_GE(turn, 0);
    EXPECT_EQ(RampTurn(later->frame), (turn + 10) % 200);

    // Held after its fade-in: the unseeded random sequence column by column, in the
    // palette saved after the mode switch.
    const auto* picture = r.at_frame(400);
    ASSERT_TRUE(picture);
    pc::srand(1);
    int wrong = 0;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 200; ++y) wrong += scenario::pixel(picture->frame, x, y) != std::uint8_t(pc::rand());
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(picture->frame.dac, pc::default_palette_mode13());

    // The saved palette is back before text mode is set.
    const scenario::Capture* before_text = r.last("mode");
    ASSERT_TRUE(before_text);
    EXPECT_EQ(before_text->frame.dac, pc::default_palette_mode13());

    // The key typed during the hold ends the stage only after the cycle's fade-out.
    const auto typed = r.events("typed");
    const auto read = r.events("getch");
    ASSERT_EQ(typed.size(), 3u);
    ASSERT_EQ(read.size(), 3u);
    const auto steps = FadeStepFrames(r);
    ASSERT_EQ(steps.size(), 1u + 128u);
    EXPECT_LT(scenario::frame_of(typed[1]), steps[65]);
    EXPECT_GE(scenario::frame_of(read[1]), steps.back());
}

struct KeyCase {
    const char* program;
    const char* keys;
    int status;
    const char* codes_read;
    int fade_cycles;
    unsigned hold_ms;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.program << " with \"" << c.keys << '"'; }

class LinefanKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(LinefanKeys, EachStageEndsOnItsKeyCode) {
    const KeyCase& c = GetParam();
    scenario::Run r = scenario::run({.program = c.program,
                                     .keys = c.keys,
                                     .env = {{"PC_BUDGET", "30"}},
                                     .workdir = scenario::temp_dir(c.program)});
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, kClosing);
    EXPECT_EQ(KeyCodesRead(r), c.codes_read);
    const auto steps = FadeStepFrames(r);
    ASSERT_EQ(steps.size(), 1u + 128u * unsigned(c.fade_cycles));
    if (c.fade_cycles > 0) {
        // Between the last step up and the first step down: the hold.
        const double hold_frames = double(c.hold_ms) * 70.086 / 1000;
        EXPECT_NEAR(double(steps[65] - steps[64]), hold_frames, 2.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinefanKeys,
    testing::Values(
        // Typed ahead: the fans are drawn whole, then each key ends a stage at once.
        KeyCase{"linefan", "a b c", 0, "61 62 63", 0, 0},
        // The key that ends the fades leaves "Hit any key to exit ..." waiting.
        KeyCase{"linefan", "+3s a +1s b", 124, "61 62", 1, 3000},
        // An extended key's second code ends the fade stage before its first cycle.
        KeyCase{"linefan", "+3s Up +1s c", 0, "00 48 63", 0, 0},
        // No key is read after the fans: the first one ends the fade stage.
        KeyCase{"linefanonce", "+3s a", 124, "61", 1, 3000},
        KeyCase{"linefanonce", "+3s a +1s b", 0, "61 62", 1, 3000},
        // The second code of an extended key answers the last prompt at once.
        KeyCase{"linefanonce", "+3s Up", 0, "00 48", 1, 3000},
        KeyCase{"linefanalt", "+4s a +1s b", 0, "61 62", 2, 1000}));

}  // namespace
