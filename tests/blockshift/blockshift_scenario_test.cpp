// blockshift run headless: the three block passes, the pattern pair and the ending key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vga.h"
#include "tests/scenario/scenario.h"

namespace {

// Runs blockshift with scripted keys and judges it from outside, by its event trace and the frames
// captured on the way. Flips are the yardstick: the first pass makes none, the second 100, the
// third 200, and each pattern pair adds two, so a run ended by an early key shows 302. One test
// compares the pictures at chosen flips with those built by block_at and square; the others look
// at the order of trace lines or at the display before the first flip.
constexpr int kPass2Steps = 100;
constexpr int kPass3Steps = 200;
constexpr int kBlockFlips = kPass2Steps + kPass3Steps;

// capture_at names the moments to capture; tests that need only the event trace leave it out.
scenario::Run run_blockshift(const std::string& keys, const std::string& capture_at = {}) {
    return scenario::run({.program = "blockshift",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "30"}},
                          .workdir = scenario::temp_dir("blockshift")});
}

using Picture = std::vector<std::uint8_t>;

// The block of colour 32 over columns step + 1 .. step + 50, rows 1 .. 50, on black.
Picture block_at(int step) {
    // step must not exceed 269, or step + 50 passes column 319 and the block spills into the next
    // row.
    Picture p(320 * 200, 0);
    for (int y = 1; y <= 50; ++y)
        for (int x = step + 1; x <= step + 50; ++x) p[std::size_t(y * 320 + x)] = 32;
    return p;
}

// The 101x101 square coloured by its column (by_row false) or row, on black.
Picture square(bool by_row) {
    // Pixel (7, 3), at index 967, gets 7 when coloured by column and 3 when coloured by row.
    Picture p(320 * 200, 0);
    for (int y = 0; y <= 100; ++y)
        for (int x = 0; x <= 100; ++x) p[std::size_t(y * 320 + x)] = std::uint8_t(by_row ? y : x);
    return p;
}

TEST(Blockshift, TypedAheadKeyEndsAfterThePassesAndOnePatternPair) {
    const scenario::Run r = run_blockshift("x", "flip,exit");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("mode 13"), std::string::npos);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
    EXPECT_EQ(r.events("getch").size(), 1u);
    EXPECT_TRUE(r.events("out").empty()) << "the palette is never changed";

    std::vector<const scenario::Capture*> flips;
    for (const scenario::Capture& c : r.captures)
        if (c.event == "flip") flips.push_back(&c);
    // A wrong count has to stop the test here, since the loop below indexes flips up to 301.
    ASSERT_EQ(flips.size(), std::size_t(kBlockFlips + 2));

    struct Shown {
        int flip;  // from 1
        Picture picture;
    };
    const Shown shown[] = {
        {1, block_at(1)},                               // pass 2 starts at step 1
        {kPass2Steps, block_at(kPass2Steps)},           // and ends at columns 101 .. 150
        {kPass2Steps + 1, block_at(1)},                 // pass 3 starts again at step 1
        {kBlockFlips, block_at(kPass3Steps)},           // and ends at columns 201 .. 250
        {kBlockFlips + 1, square(false)},
        {kBlockFlips + 2, square(true)},
    };
    for (const Shown& s : shown) {
        const scenario::Capture& c = *flips[std::size_t(s.flip - 1)];
        EXPECT_TRUE(c.frame.pixels == s.picture) << "flip " << s.flip;
        EXPECT_TRUE(c.frame.dac == pc::default_palette_mode13()) << "flip " << s.flip;
    }
    ASSERT_NE(r.last("exit"), nullptr);
    EXPECT_EQ(r.last("exit")->frame.width, 720);  // text mode
}

// Keys typed during the block passes wait for the first pattern pair; later ones end
// the pattern loop after a whole pair.
struct KeyTime {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* keys;
    bool first_pair;  // the program ends after the first pattern pair
};

class EndingKey : public ::testing::TestWithParam<KeyTime> {};

TEST_P(EndingKey, IsReadAfterAWholePatternPair) {
    const KeyTime& k = GetParam();
    const scenario::Run r = run_blockshift(k.keys);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::size_t flips = r.events("flip").size();
    if (k.first_pair) EXPECT_EQ(flips, std::size_t(kBlockFlips + 2));
    else EXPECT_GT(flips, std::size_t(kBlockFlips + 2));
    // The 300 block copies plus whole pairs give an even number; an odd one would mean the loop
    // ended between the two squares.
    EXPECT_EQ(flips % 2, 0u);

    // The key is read once, after the last copy, and text mode follows.
    std::size_t last_flip = 0, getch = 0, text_mode = 0;
    // Each index keeps the last match. An event that never occurs leaves 0, so a missing getch or
    // text mode fails the comparisons below.
    for (std::size_t i = 0; i < r.trace.size(); ++i) {
        if (scenario::is_event(r.trace[i], "flip")) last_flip = i;
        if (scenario::is_event(r.trace[i], "getch")) getch = i;
        if (r.trace[i].find(" mode 03") != std::string::npos) text_mode = i;
    }
    EXPECT_LT(last_flip, getch);
    EXPECT_LT(getch, text_mode);
}

// The last case needs its key to arrive after the first pattern pair is over, so its delay depends
// on how long the three passes take; the others must arrive before that pair ends.
INSTANTIATE_TEST_SUITE_P(
    Keys, EndingKey,
    ::testing::Values(KeyTime{"during_pass_one", "+100ms x", true},
                      KeyTime{"during_pass_two", "+1s x", true},
                      KeyTime{"during_pass_three", "+3s Space", true},
                      KeyTime{"extended_key", "+1s Up", true},
                      KeyTime{"during_the_patterns", "+5s x", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Blockshift, OnlyTheThirdPassWaitsForTheRetraceBeforeEachCopy) {
    const scenario::Run r = run_blockshift("x");
    ASSERT_EQ(r.status, 0) << r.err;
    int flip = 0;
    bool retrace_since_flip = false, prev_was_retrace = false;
    int pass2_copies_in_one_frame = 0;
    for (const std::string& line : r.trace) {
        if (scenario::is_event(line, "flip")) {
            ++flip;
            // Flips 101 to 300 are the third pass, and the trace line directly before each must be
            // a retrace.
            if (flip > kPass2Steps && flip <= kBlockFlips) {
                EXPECT_TRUE(prev_was_retrace) << "flip " << flip;
            }
            // Flip 1 is left out because no earlier copy exists to share a frame with.
            if (flip > 1 && flip <= kPass2Steps && !retrace_since_flip) ++pass2_copies_in_one_frame;
            retrace_since_flip = false;
        }
        if (scenario::is_event(line, "retrace")) retrace_since_flip = true;
        // Set after the flip test, so that a flip sees the line before it. Any other event clears
        // this flag, while retrace_since_flip lasts until the next flip.
        prev_was_retrace = scenario::is_event(line, "retrace");
    }
    EXPECT_EQ(flip, kBlockFlips + 2);
    EXPECT_GT(pass2_copies_in_one_frame, 0) << "pass 2 runs unpaced";
}

TEST(Blockshift, FirstPassDrawsOnlyTheBlockOnTheDisplay) {
    std::string frames = "1";
    for (int f = 2; f <= 40; ++f) frames.append(",").append(std::to_string(f));
    const scenario::Run r = run_blockshift("x", frames);
    ASSERT_EQ(r.status, 0) << r.err;

    // Frames captured before the first copy belong to pass 1.
    std::vector<std::string> before_first_flip;
    for (const std::string& line : r.trace) {
        if (scenario::is_event(line, "flip")) break;
        // The capture's name is the text after the last space, and is matched with c.name below.
        if (scenario::is_event(line, "capture")) before_first_flip.push_back(line.substr(line.rfind(' ') + 1));
    }
    ASSERT_GT(before_first_flip.size(), 5u);

    int frames_with_block = 0;
    for (const scenario::Capture& c : r.captures) {
        if (std::find(before_first_flip.begin(), before_first_flip.end(), c.name) ==
            before_first_flip.end())
            continue;
        bool block = false;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const std::uint8_t p = scenario::pixel(c.frame, x, y);
                if (p == 0) continue;
                block = true;
                ASSERT_EQ(p, 32) << c.name;
                // By the rule in block_at, columns 2 to 100 are what steps 1 to 50 cover together.
                // A half-drawn block passes too, since only pixels that are set get tested.
                ASSERT_TRUE(y >= 1 && y <= 50 && x >= 2 && x <= 100) << c.name << " " << x << "," << y;
            }
        frames_with_block += block;
    }
    // Black frames pass the pixel checks, so at least one must show the block.
    EXPECT_GT(frames_with_block, 0);
}

}  // namespace
