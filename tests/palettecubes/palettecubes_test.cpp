// palettecubes run headless: the palette menu, the shape menus and their colours, the
// six shapes and their nested menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/vga.h"
#include "tests/scenario/spin_trace.h"
#include "tests/scenario/scenario.h"

namespace {

const std::string kTop = "\rType one: Q, W, E, R, T or Y";
const std::string kShapes = "\rType one: Z X C";
const std::string kShapesAndBlanks = "\rType one: Z X C            ";
const std::map<char, std::string> kBackAt = {
    {'q', "\rType W, E, R, T or Y, Esc to quit  "}, {'w', "\rType Q, E, R, T or Y, Esc to quit  "},
    {'e', "\rType Q, W, R, T or Y, Esc to quit  "}, {'r', "\rType Q, W, E, T or Y, Esc to quit  "},
    {'t', "\rType Q, W, E, R or Y, Esc to quit  "}, {'y', "\rType Q, W, E, R or T, Esc to quit  "},
};
std::string that_was(char shape) {
    return shape == 'X' ? "\rType one: Z X C, that was: X"
                        : std::string("\rType one: Z X C, that was ") + shape;
}

constexpr int kOpening = 100;
constexpr int kPromptRows = 8;  // the prompts' text row at the top

scenario::Run run(const std::string& keys, const std::string& capture_at = {},
                  std::map<std::string, std::string> env = {}) {
    env.emplace("PC_BUDGET", "60");
    return scenario::run({.program = "palettecubes",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = env,
                          .workdir = scenario::temp_dir("palettecubes")});
}

TEST(Palettecubes, MenusRunTheirKeysOneLevelAnEsc) {
    struct Case {
        const char* keys;
        std::string prompts;  // after the top menu's
        int mode_sets;        // to mode 13h
        int copies;           // -1: not counted
        int status;
    };
    const Case cases[] = {
        {"Esc", "", 1, 0, 0},
        {"Q W E R T Y a z Esc", "", 1, 0, 0},  // upper case, and shape keys, do nothing here
        {"w Esc Esc", kShapes + kBackAt.at('w'), 2, 0, 0},
        {"#0,119 Esc Esc", kShapes + kBackAt.at('w'), 2, 0, 0},  // 0, then 119 is w
        {"q Esc r Esc Esc", kShapesAndBlanks + kBackAt.at('q') + kShapesAndBlanks + kBackAt.at('r'),
         3, 0, 0},
        {"y Z X C q Esc Esc", kShapes + kBackAt.at('y'), 2, 0, 0},
        // One spin: Esc ends it, then the shape menu, then the top menu.
        {"w z Esc +5s Esc +1s Esc", kShapes + that_was('Z') + kBackAt.at('w'), 2, kOpening + 1,
         0},
        // z waiting behind the spin's Esc nests a second z; the first then reads on.
        {"w z Esc z +5s Esc +1s Esc +1s Esc +1s Esc",
         kShapes + that_was('Z') + that_was('Z') + kBackAt.at('w'), 2, -1, 0},
        // A waiting Esc goes to the nested menu; the shape menu then waits on.
        {"w z Esc Esc", kShapes + that_was('Z'), 2, kOpening + 1, 124},
    };
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys);
        EXPECT_EQ(r.status, c.status) << c.keys << r.err;
        EXPECT_EQ(r.out, kTop + c.prompts) << c.keys;
        const std::vector<std::string> modes = r.events("mode");
        EXPECT_EQ(std::count_if(modes.begin(), modes.end(),
                                [](const std::string& m) { return m.ends_with("mode 13"); }),
                  c.mode_sets)
            << c.keys;
        if (c.copies >= 0) {
            EXPECT_EQ(r.events("flip").size(), std::size_t(c.copies)) << c.keys;
        }
    }
}

TEST(Palettecubes, EachPaletteKeySetsItsBluesInEightBits) {
    struct Case {
        const char* keys;
        int K;  // -1: the default colours
    };
    const Case cases[] = {{"q Esc Esc", -1}, {"w Esc Esc", 27}, {"e Esc Esc", 30},
                          {"r Esc Esc", 33}, {"t Esc Esc", 49}, {"y Esc Esc", 63},
                          {"w Esc q Esc Esc", -1}};
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys, "mode");
        ASSERT_EQ(r.status, 0) << c.keys << r.err;
        const pc::Frame& last = r.captures.back().frame;  // before text mode
        std::array<std::uint8_t, 768> expected = pc::default_palette_mode13();
        if (c.K >= 0) {
            for (int i = 1; i <= 15; ++i) {
                expected[std::size_t(3 * i)] = std::uint8_t(4 * i + 3);
                expected[std::size_t(3 * i + 1)] = 0;
                expected[std::size_t(3 * i + 2)] = std::uint8_t((c.K - (4 * i + 3)) & 63);
            }
        }
        EXPECT_EQ(last.dac, expected) << c.keys;
    }
    const scenario::Run w = run("w Esc Esc", "mode");
    ASSERT_FALSE(w.captures.empty());
    EXPECT_EQ(w.captures.back().frame.dac[3 * 6 + 2], 0);   // 27 - 27
    EXPECT_EQ(w.captures.back().frame.dac[3 * 7 + 2], 60);  // 27 - 31 written as 252
}

TEST(Palettecubes, ShapesOpenFromTheMiddleAndShowTheirFaceSums) {
    struct Case {
        char key;
        bool paused;
        std::set<int> colours;  // those the last spin frame may hold; empty: any of 0 .. 15
    };
    const Case cases[] = {
        {'z', true, {0, 1, 3, 4, 5, 7, 8}},   // bars of faces 1, 3, 4 (face 0 adds 0)
        {'c', true, {0, 1, 3, 4, 5, 7, 8}},
        {'x', false, {}},                     // the cube
        {'a', true, {}},
        {'s', true, {0, 2, 3, 5, 7, 8, 10}},  // one bar (face 3) and cube faces 2, 5
        {'d', false, {0, 2, 5, 7}},           // cube faces 2 and 5 only
    };
    for (const Case& c : cases) {
        const std::string keys = std::string("w ") + c.key + " Esc +5s Esc +1s Esc";
        const scenario::Run r = run(keys, "mode");
        ASSERT_EQ(r.status, 0) << keys << r.err;
        EXPECT_EQ(r.out, kTop + kShapes + that_was(char(c.key - 'a' + 'A')) + kBackAt.at('w'))
            << keys;
        const std::vector<spin_trace::Copy> copies = spin_trace::copies(r);
        ASSERT_EQ(copies.size(), std::size_t(kOpening + 1)) << keys;
        EXPECT_TRUE(std::all_of(copies.begin(), copies.end(),
                                [](const spin_trace::Copy& k) { return k.after_retrace; }))
            << keys;
        if (c.paused) {
            EXPECT_GE(copies[0].frame, 35) << keys;  // 500 ms at 70 frames a second
        } else {
            EXPECT_LE(copies[0].frame, 2) << keys;
        }

        // The last spin frame stays, under the prompts: no closing.
        const std::vector<bool> seen =
            spin_trace::colours_on_rows(r.captures.back().frame, kPromptRows, 199);
        EXPECT_GT(std::count(seen.begin() + 1, seen.end(), true), 1) << keys;
        for (int colour = 0; colour < 256; ++colour) {
            if (!seen[std::size_t(colour)]) continue;
            const bool allowed = c.colours.empty() ? colour <= 15 : c.colours.count(colour) > 0;
            EXPECT_TRUE(allowed) << keys << ": colour " << colour;
        }
    }
}

TEST(Palettecubes, OnlyTheSpinOfXShowsItsLastOpeningAngleAgain) {
    for (const char key : {'x', 'z'}) {
        const std::string keys = std::string("w ") + key + " y Esc +5s Esc +1s Esc";
        const scenario::Run r = run(keys, "flip");
        ASSERT_EQ(r.status, 0) << keys << r.err;
        ASSERT_EQ(r.captures.size(), std::size_t(kOpening + 2)) << keys;
        // Rows 3 .. 198 hold no clip line of either frame.
        const pc::Frame& last_opening = r.captures[kOpening - 1].frame;
        const pc::Frame& first_spin = r.captures[kOpening].frame;
        const pc::Frame& second_spin = r.captures[kOpening + 1].frame;
        EXPECT_EQ(spin_trace::rows_equal(last_opening, first_spin, 3, 198), key == 'x') << keys;
        EXPECT_FALSE(spin_trace::rows_equal(first_spin, second_spin, 3, 198)) << keys;
    }
}

TEST(Palettecubes, WithoutAScreenItSaysSoInTextModeAndEndsWithOne) {
    const scenario::Run r = run("Esc", {}, {{"PC_FAIL_ALLOC", "1"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...\n");
    EXPECT_EQ(r.events("int10").size(), 1u);  // the switch to text mode only
    EXPECT_TRUE(r.events("clrscr").empty());
}

}  // namespace
