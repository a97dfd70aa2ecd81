/*
 * Runs the letterfly program with scripted keys and checks its prompts, its trace events and the
 * frames it flips to the screen. run_letterfly starts each run in a temporary folder, and prompts
 * builds the exact text expected for a number of fly-ins. As each fly-in makes kFlyInCopies flips,
 * capturing on "flip" lets the tests find a given frame by index: the last one of a fly-in shows
 * the letter at the centre.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

constexpr int kFlyInCopies = 61;  // 60 frames of the fly-in and the centred frame
const std::string kMenuPrompt = "\rType any of these: D O R F K L E D";
// Differs from the first prompt only by a space at the end, which the exact comparison of the
// output needs.
const std::string kPromptAfter = "\rType any of these: D O R F K L E D ";

scenario::Run run_letterfly(const std::string& keys, const std::string& capture_at = {},
                            std::map<std::string, std::string> env = {}) {
    // emplace leaves an existing entry alone, so a test can pass a PC_BUDGET of its own.
    env.emplace("PC_BUDGET", "60");
    return scenario::run({.program = "letterfly",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = env,
                          .workdir = scenario::temp_dir("letterfly")});
}

// The menu prompt appears once at the start and again after each fly-in, so the text also counts
// the fly-ins.
std::string prompts(int fly_ins) {
    std::string out = kMenuPrompt;
    for (int i = 0; i < fly_ins; ++i) out += kPromptAfter;
    return out;
}

TEST(Letterfly, EscAsTheFirstKeyEndsAtOnce) {
    const scenario::Run r = run_letterfly("Esc");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, prompts(0));
    // No flip means that no fly-in began, yet the screen must still be freed and the mode set a
    // second time on the way out.
    EXPECT_TRUE(r.events("flip").empty());
    EXPECT_EQ(r.events("free").size(), 1u);
    EXPECT_EQ(r.events("mode").size(), 2u);
}

// The centred frame of one fly-in: every letter key in either case flies once.
TEST(Letterfly, EachLetterKeyInEitherCaseFliesItsLetterIn) {
    // The prompt lists eight letters but D twice, which leaves seven to try.
    for (const char* letter : {"d", "o", "r", "f", "k", "l", "e"}) {
        std::string upper = letter;
        upper[0] = char(upper[0] - 'a' + 'A');
        const scenario::Run lower_run = run_letterfly(std::string(letter) + " Esc", "flip");
        const scenario::Run upper_run = run_letterfly(upper + " Esc", "flip");
        for (const scenario::Run* r : {&lower_run, &upper_run}) {
            ASSERT_EQ(r->status, 0) << letter << r->err;
            EXPECT_EQ(r->out, prompts(1)) << letter;
            ASSERT_EQ(r->captures.size(), std::size_t(kFlyInCopies)) << letter;
        }
        // Index 60 of the 61 captures, the centred frame.
        const pc::Frame& centred = lower_run.captures.back().frame;
        EXPECT_EQ(centred.pixels, upper_run.captures.back().frame.pixels) << letter;

        // One colour, 13, gathered around the screen centre.
        long count = 0, sum_x = 0, sum_y = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                const int p = scenario::pixel(centred, x, y);
                if (p == 0) continue;
                ASSERT_EQ(p, 13) << letter << " at " << x << "," << y;
                ++count;
                sum_x += x;
                sum_y += y;
            }
        }
        // Guards the averages below against division by zero and rejects a letter that is nearly
        // empty.
        ASSERT_GT(count, 1500) << letter;
        EXPECT_NEAR(double(sum_x) / double(count), 160, 25) << letter;
        EXPECT_NEAR(double(sum_y) / double(count), 100, 25) << letter;
    }
}

// Without this test a program that flew in the same letter for each key would pass the one above.
TEST(Letterfly, LettersDiffer) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (const char* letter : {"d", "o", "r", "f", "k", "l", "e"}) {
        const scenario::Run r = run_letterfly(std::string(letter) + " Esc", "flip");
        ASSERT_EQ(r.captures.size(), std::size_t(kFlyInCopies)) << letter;
        frames.push_back(r.captures.back().frame.pixels);
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (std::size_t j = i + 1; j < frames.size(); ++j) EXPECT_NE(frames[i], frames[j]) << i << j;
}

TEST(Letterfly, KeysTypedAheadQueueFlyInsThatStartFromAngleZero) {
    const scenario::Run r = run_letterfly("d o d Esc", "flip");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, prompts(3));
    ASSERT_EQ(r.captures.size(), std::size_t(3 * kFlyInCopies));
    // The same letter stands the same way each time, and each fly-in starts afresh.
    EXPECT_EQ(r.captures[kFlyInCopies - 1].frame.pixels,
              r.captures[3 * kFlyInCopies - 1].frame.pixels);
    // Captures 0 and 122 are the first frames of the first and third fly-in, both for d. They
    // would differ if the angle carried on from the fly-in before.
    EXPECT_EQ(r.captures[0].frame.pixels, r.captures[2 * kFlyInCopies].frame.pixels);
    // The menu reads the queued keys only once each fly-in is over.
    const std::vector<std::string> reads = r.events("getch");
    // Three letters and Esc take one read each, so no queued key is lost during a fly-in.
    EXPECT_EQ(reads.size(), 4u);
}

// An arrow key arrives as two codes and the menu treats each as a key of its own. Left therefore
// flies in K, while the 72 of Up is not among the letters.
TEST(Letterfly, OtherKeysDoNothingAndAnArrowsSecondCodeIsALetter) {
    struct Case {
        const char* keys;
        int fly_ins;
    };
    const Case cases[] = {
        {"x 1 Space Enter Up Esc", 0},  // Up is 0 then 72 ('H')
        {"Left Esc", 1},                // Left is 0 then 75 ('K')
        {"Esc d", 0},                   // the menu has ended
    };
    for (const Case& c : cases) {
        const scenario::Run r = run_letterfly(c.keys);
        EXPECT_EQ(r.status, 0) << c.keys << r.err;
        // Ignored keys must not print the prompt again either, since prompts(0) holds it just
        // once.
        EXPECT_EQ(r.out, prompts(c.fly_ins)) << c.keys;
        EXPECT_EQ(r.events("flip").size(), std::size_t(c.fly_ins * kFlyInCopies)) << c.keys;
    }
}

TEST(Letterfly, WithoutAScreenItSaysSoInTextModeAndEndsWithOne) {
    const scenario::Run r = run_letterfly("Esc", {}, {{"PC_FAIL_ALLOC", "1"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...\n");
    const std::vector<std::string> modes = r.events("mode");
    // The allocation must fail before graphics mode is set, or the message would not appear on a
    // text screen.
    EXPECT_TRUE(std::none_of(modes.begin(), modes.end(), [](const std::string& line) {
        return line.find("mode 13") != std::string::npos;
    }));
    EXPECT_EQ(r.events("int10").size(), 1u);  // the switch to text mode
    EXPECT_TRUE(r.events("clrscr").empty());
}

}  // namespace
