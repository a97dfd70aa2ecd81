// cubemenu and cubemenuplain run headless: the menus and their nesting, the rows of the
// spin handlers, the fly-ins and what each twin does to the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/vga.h"
#include "tests/scenario/spin_trace.h"
#include "tests/scenario/scenario.h"

namespace {

const std::string kTop = "\rType one: B C D E F M X";
std::string that_was(char letter) {
    if (letter == 'D') return "\rType one: B C D E F M, that was: D";
    return kTop + ", that was: " + letter;
}

constexpr int kFlyInCopies = 61;  // 60 fly-in frames and the extra frame
constexpr int kPromptRows = 8;    // the prompts' text row at the top

struct Program {
    const char* name;
    bool gradient;  // cubemenu sets the gradient palette at every spin
};
void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

class CubeMenu : public ::testing::TestWithParam<Program> {
protected:
    scenario::Run run(const std::string& keys, const std::string& capture_at = {},
                      std::map<std::string, std::string> env = {}) const {
        env.emplace("PC_BUDGET", "60");
        return scenario::run({.program = GetParam().name,
                              .keys = keys,
                              .capture_at = capture_at,
                              .env = env,
                              .workdir = scenario::temp_dir(GetParam().name)});
    }
};

INSTANTIATE_TEST_SUITE_P(Twins, CubeMenu,
                         ::testing::Values(Program{"cubemenu", true},
                                           Program{"cubemenuplain", false}),
                         [](const auto& program) { return std::string(program.param.name); });

TEST_P(CubeMenu, MenusRunTheirKeysAndNestUntilEsc) {
    struct Case {
        const char* keys;
        std::string prompts;  // after the top menu's
        int copies;           // -1: not counted
        int status;
    };
    const Case cases[] = {
        {"Esc", "", 0, 0},
        {"B C D E F M X Up Esc", "", 0, 0},  // upper case and 0, 72 ('H') do nothing
        {"#0,98 +2s Esc", that_was('B'), kFlyInCopies, 0},  // 0, then 98 is b
        {"b Esc", that_was('B'), kFlyInCopies, 0},          // Esc waits out the fly-in
        {"m Esc +5s Esc", that_was('M'), 81, 0},
        // The waiting Esc goes to the nested menu; the top menu then waits on.
        {"m Esc Esc", that_was('M'), 81, 124},
        // m's nested menu has no x, and reads keys until its Esc.
        {"m Esc x +5s Esc +1s Esc", that_was('M'), 81, 0},
        // c nested in m; after c returns, m's menu needs its own Esc.
        {"m Esc c +5s Esc +5s Esc +1s Esc", that_was('M') + that_was('C'), -1, 0},
        // After d's prompt (no X) the top menu still runs x.
        {"d +2s x Esc +5s Esc", that_was('D') + that_was('X'), kFlyInCopies + 101, 0},
    };
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys);
        EXPECT_EQ(r.status, c.status) << c.keys << r.err;
        EXPECT_EQ(r.out, kTop + c.prompts) << c.keys;
        if (c.copies >= 0) {
            EXPECT_EQ(r.events("flip").size(), std::size_t(c.copies)) << c.keys;
        }
    }
}

TEST_P(CubeMenu, SpinHandlersFollowTheirRows) {
    struct Case {
        char key;
        int opening, closing;
        bool paused;
    };
    const Case cases[] = {
        {'m', 80, 0, false}, {'c', 75, 75, true}, {'e', 100, 0, true},
        {'f', 50, 0, true},  {'x', 100, 0, true},
    };
    for (const Case& c : cases) {
        const std::string keys = std::string(1, c.key) + " Esc +6s Esc";
        const scenario::Run r = run(keys);
        ASSERT_EQ(r.status, 0) << keys << r.err;
        EXPECT_EQ(r.out, kTop + that_was(char(c.key - 'a' + 'A'))) << keys;
        const std::vector<spin_trace::Copy> copies = spin_trace::copies(r);
        ASSERT_EQ(copies.size(), std::size_t(c.opening + 1 + c.closing)) << keys;
        EXPECT_TRUE(std::all_of(copies.begin(), copies.end(),
                                [](const spin_trace::Copy& k) { return k.after_retrace; }))
            << keys;
        if (c.paused) {
            EXPECT_GE(copies[0].frame, 35) << keys;  // 500 ms at 70 frames a second
        } else {
            EXPECT_LE(copies[0].frame, 2) << keys;
        }
        // The gradient and grey, 16 entries, only in cubemenu.
        EXPECT_EQ(r.events("out").size(), GetParam().gradient ? 16u * 4u : 0u) << keys;
    }
}

TEST_P(CubeMenu, ClosingOfCLeavesTwoLinesInColourEight) {
    const scenario::Run r = run("c Esc +6s Esc", "mode");
    ASSERT_EQ(r.status, 0) << r.err;
    const pc::Frame& last = r.captures.back().frame;  // before text mode
    for (int y = kPromptRows; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(scenario::pixel(last, x, y), (y == 100 || y == 101) ? 8 : 0) << x << "," << y;

    std::array<std::uint8_t, 768> expected = pc::default_palette_mode13();
    if (GetParam().gradient) {
        for (int i = 1; i <= 15; ++i) {
            expected[std::size_t(3 * i)] = std::uint8_t(4 * i + 3);
            expected[std::size_t(3 * i + 1)] = 0;
            expected[std::size_t(3 * i + 2)] = std::uint8_t(60 - 4 * i);
        }
        expected[300] = expected[301] = expected[302] = 50;
        EXPECT_EQ(last.dac[24], 35);  // colour 8
        EXPECT_EQ(last.dac[26], 28);
    }
    EXPECT_EQ(last.dac, expected);
}

TEST_P(CubeMenu, OnlyTheSpinOfFShowsItsLastOpeningAngleAgain) {
    struct Case {
        char key;
        int opening;
        int first, last;  // rows that no clip line of the two frames lies on
        bool repeats;
    };
    const Case cases[] = {{'f', 50, 53, 148, true}, {'e', 100, 3, 198, false}};
    for (const Case& c : cases) {
        const std::string keys = std::string(1, c.key) + " y Esc +6s Esc";
        const scenario::Run r = run(keys, "flip");
        ASSERT_EQ(r.status, 0) << keys << r.err;
        ASSERT_EQ(r.captures.size(), std::size_t(c.opening + 2)) << keys;
        const pc::Frame& last_opening = r.captures[std::size_t(c.opening - 1)].frame;
        const pc::Frame& first_spin = r.captures[std::size_t(c.opening)].frame;
        const pc::Frame& second_spin = r.captures[std::size_t(c.opening + 1)].frame;
        EXPECT_EQ(spin_trace::rows_equal(last_opening, first_spin, c.first, c.last), c.repeats)
            << keys;
        EXPECT_FALSE(spin_trace::rows_equal(first_spin, second_spin, c.first, c.last)) << keys;
    }
}

TEST_P(CubeMenu, TheFlyInOfBEndsOnItsShapeInColourNine) {
    const scenario::Run r = run("b +2s Esc", "flip");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.captures.size(), std::size_t(kFlyInCopies));
    const std::vector<bool> seen = spin_trace::colours_on_rows(r.captures.back().frame, kPromptRows, 199);
    EXPECT_TRUE(seen[9]);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), seen[0] ? 2 : 1);
}

// The extra frame of d shows the cube solid on the integer engine, whatever spin ran
// before it.
TEST_P(CubeMenu, TheExtraFrameOfDShowsTheCubeSolid) {
    const scenario::Run alone = run("d +2s Esc", "flip");
    const scenario::Run after_spin = run("m Esc +3s d +2s Esc", "flip");
    ASSERT_EQ(alone.status, 0) << alone.err;
    ASSERT_EQ(after_spin.status, 0) << after_spin.err;
    const pc::Frame& frame = alone.captures.back().frame;
    EXPECT_TRUE(spin_trace::rows_equal(frame, after_spin.captures.back().frame, kPromptRows, 199));
    const std::vector<bool> seen = spin_trace::colours_on_rows(frame, kPromptRows, 199);
    EXPECT_TRUE(seen[0]);  // the cube stands whole, the screen around it black
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 4);  // faces add up to several colours
}

TEST_P(CubeMenu, WithoutAScreenItSaysSoInTextModeAndEndsWithOne) {
    const scenario::Run r = run("Esc", {}, {{"PC_FAIL_ALLOC", "1"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...\n");
    EXPECT_EQ(r.events("int10").size(), 1u);  // the switch to text mode only
    EXPECT_TRUE(r.events("clrscr").empty());
}

// The extra frame of d: cubemenu shows the cube as the fly-in last drew it, cubemenuplain
// turns it on by one step first.
TEST(CubeMenuTwins, FrameOfDDiffersInItsTurn) {
    std::vector<scenario::Run> runs;
    for (const char* program : {"cubemenu", "cubemenuplain"}) {
        runs.push_back(scenario::run({.program = program,
                                      .keys = "d +2s Esc",
                                      .capture_at = "flip",
                                      .env = {{"PC_BUDGET", "60"}},
                                      .workdir = scenario::temp_dir(program)}));
        ASSERT_EQ(runs.back().status, 0) << program << runs.back().err;
        ASSERT_EQ(runs.back().captures.size(), std::size_t(kFlyInCopies)) << program;
    }
    EXPECT_EQ(runs[0].captures[kFlyInCopies - 2].frame.pixels,
              runs[1].captures[kFlyInCopies - 2].frame.pixels);  // the same fly-in
    EXPECT_NE(runs[0].captures.back().frame.pixels, runs[1].captures.back().frame.pixels);
}

}  // namespace
