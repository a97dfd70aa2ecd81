/*
 * Runs the shapemenu program headless through scenario::run with scripted keys and compares its
 * output, exit status, trace events and captured frames with expected values. Expected output is
 * built by joining the prompts in the order the keys should bring them up. Small helpers turn
 * trace lines into frame numbers and counts, and picture() boils a captured frame down to a few
 * figures. The kHandlers table ties a shape key to its prompt and its number of screen copies; two
 * tests share it, one of them by index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

// Output is compared byte for byte, so the leading carriage returns and the trailing blanks of
// these strings count.
const std::string kTopPrompt = "\rType one: Q or W";
const std::string kGradientPrompt = "\rType one: D O R F K L E D            ";
const std::string kDefaultPrompt = "\rType one: D O R F K L E D";
const std::string kAfterGradient = "\rType W to reset pallette, Esc to quit  ";
const std::string kAfterDefault = "\rType Q to reset pallette, Esc to quit  ";
constexpr int kFlyInCopies = 61;  // 60 frames of the fly-in and the extra frame
constexpr int kPromptRows = 8;    // the prompts' text row at the top

scenario::Run run(const std::string& keys, const std::string& capture_at = {},
                  std::map<std::string, std::string> env = {}) {
    // emplace adds the budget only if the key is absent, so a caller that passes its own PC_BUDGET
    // keeps it.
    env.emplace("PC_BUDGET", "60");
    return scenario::run({.program = "shapemenu",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = env,
                          .workdir = scenario::temp_dir("shapemenu")});
}

// The frame number of each copy to the display, in trace order: the length gives the number of
// copies, the differences their timing.
std::vector<long> flip_frames(const scenario::Run& r) {
    std::vector<long> frames;
    for (const std::string& line : r.events("flip")) frames.push_back(scenario::frame_of(line));
    return frames;
}

// The switch back to text mode also appears among the mode events, so the lines are filtered by
// their text.
std::size_t mode13_count(const scenario::Run& r) {
    const std::vector<std::string> modes = r.events("mode");
    return std::size_t(std::count_if(modes.begin(), modes.end(), [](const std::string& line) {
        return line.find("mode 13") != std::string::npos;
    }));
}

TEST(Shapemenu, TopMenuChoosesAPaletteAtEveryTurn) {
    struct Case {
        const char* keys;
        std::string out;
        std::size_t mode13;
    };
    // The start sets mode 13 once and the first w sets it again, which gives 2; q changes colours
    // without a mode set. After a palette's menu closes, its closing prompt stands in for the top
    // prompt, which is not printed again. In the last case 119 is the character code of 'w'.
    const Case cases[] = {
        {"Esc", kTopPrompt, 1},
        {"q Esc Esc", kTopPrompt + kGradientPrompt + kAfterGradient, 1},
        {"w Esc Esc", kTopPrompt + kDefaultPrompt + kAfterDefault, 2},
        {"q Esc q Esc w Esc Esc",
         kTopPrompt + kGradientPrompt + kAfterGradient + kGradientPrompt + kAfterGradient +
             kDefaultPrompt + kAfterDefault,
         2},
        {"x Q W d Up Esc", kTopPrompt, 1},                                // ignored
        {"#0,119 Esc Esc", kTopPrompt + kDefaultPrompt + kAfterDefault, 2},  // 0, then 'w'
    };
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys);
        EXPECT_EQ(r.status, 0) << c.keys << r.err;
        EXPECT_EQ(r.out, c.out) << c.keys;
        EXPECT_EQ(mode13_count(r), c.mode13) << c.keys;
        EXPECT_EQ(r.events("free").size(), 1u) << c.keys;
    }
}

TEST(Shapemenu, QSetsTheGradientAndWBringsTheDefaultColoursBack) {
    const scenario::Run defaults = run("Esc", "mode");
    const scenario::Run r = run("q Esc w Esc Esc", "mode");
    ASSERT_EQ(r.status, 0) << r.err;
    // The captures precede the first mode 13, the mode 13 set by w, and the return to text mode.
    // Index 1 therefore still holds the gradient and index 2 the colours that w restored.
    ASSERT_EQ(r.captures.size(), 3u);  // before each mode switch
    const pc::Frame& gradient = r.captures[1].frame;
    // Red rises while blue falls: colour 1 is 7, 0, 56 and colour 15 is 63, 0, 0.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(gradient.dac[3 * i], 4 * i + 3) << i;
        EXPECT_EQ(gradient.dac[3 * i + 1], 0) << i;
        EXPECT_EQ(gradient.dac[3 * i + 2], 60 - 4 * i) << i;
    }
    // Bytes 3 to 47 are the three components of colours 1 to 15. Laying them over the default
    // palette and comparing the whole shows that colour 0 and colours 16 to 255 were left alone.
    EXPECT_EQ(gradient.dac, [&] {  // nothing but 1 .. 15 changed
        auto dac = defaults.captures.back().frame.dac;
        std::copy(gradient.dac.begin() + 3, gradient.dac.begin() + 48, dac.begin() + 3);
        return dac;
    }());
    EXPECT_EQ(r.captures[2].frame.dac, defaults.captures.back().frame.dac);
}

// Selects how many copies a handler is expected to make and which checks its final picture gets.
enum class Kind { FlyIn, SolidFrame, Spin };

struct Handler {
    char key;
    const char* prompt;
    Kind kind;
    // Copies made while the window opens. It is also the window's half height: after 80 of them
    // the picture must lie within rows 21 to 180.
    int opening = 0;
    // Copies made while the window closes; above 0, two full lines must remain at the end instead
    // of a spin frame.
    int closing = 0;
    // With a pause, at least 35 frames pass between the reading of the key and the first copy;
    // without one, fewer than 5.
    bool pause = false;
};

// The nested menu test takes entry 0 as d and entry 2 as o, so new entries belong at the end. The
// colon after "was" in the F and L prompts is part of the expected output.
const Handler kHandlers[] = {
    {'d', "\rType one: D O R F K L E D, that was D", Kind::FlyIn},
    {'f', "\rType one: D O R F K L E D, that was: F", Kind::SolidFrame},
    {'o', "\rType one: D O R F K L E D, that was O", Kind::Spin, 80, 0, false},
    {'r', "\rType one: D O R F K L E D, that was R", Kind::Spin, 75, 75, true},
    {'k', "\rType one: D O R F K L E D, that was K", Kind::Spin, 100, 0, true},
    {'l', "\rType one: D O R F K L E D, that was: L", Kind::Spin, 50, 0, true},
    {'e', "\rType one: D O R F K L E D, that was E", Kind::Spin, 100, 0, true},
    {'z', "\rType one: D O R F K L E D, that was Z", Kind::Spin, 100, 0, true},
};

// Pixels below the prompt's row: how many are set, in which colours, around which point.
struct Picture {
    long count = 0;
    std::set<int> colours;
    // Both start outside the screen, so the first lit pixel replaces them.
    int top = 200, bottom = -1;
    double mean_x = 0, mean_y = 0;
};

Picture picture(const pc::Frame& f) {
    Picture p;
    long sum_x = 0, sum_y = 0;
    for (int y = kPromptRows; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int c = scenario::pixel(f, x, y);
            if (c == 0) continue;
            ++p.count;
            p.colours.insert(c);
            p.top = std::min(p.top, y);
            p.bottom = std::max(p.bottom, y);
            sum_x += x;
            sum_y += y;
        }
    }
    // A blank picture has nothing to divide by and keeps its means at 0.
    if (p.count > 0) {
        p.mean_x = double(sum_x) / double(p.count);
        p.mean_y = double(sum_y) / double(p.count);
    }
    return p;
}

TEST(Shapemenu, EachShapeKeyRunsItsHandler) {
    for (const Handler& h : kHandlers) {
        const std::string key(1, h.key);
        // Nothing waits when a spin ends, so its nested menu returns at once.
        const std::string keys =
            "w " + key + (h.kind == Kind::Spin ? " Esc" : "") + " +4s Esc Esc";
        // For o the script is "w o Esc +4s Esc Esc": the first Esc ends the spin, and after the
        // wait the next two leave the shape menu and the top menu. The wait keeps those two from
        // being taken by the nested menu.
        const scenario::Run r = run(keys, "mode");
        ASSERT_EQ(r.status, 0) << keys << r.err;
        EXPECT_EQ(r.out, kTopPrompt + kDefaultPrompt + h.prompt + kAfterDefault) << keys;

        const std::vector<long> flips = flip_frames(r);
        // The 1 is the single spin frame shown when Esc is already waiting: o gives 80 + 1 + 0 =
        // 81 copies, r gives 75 + 1 + 75 = 151.
        const std::size_t copies =
            h.kind == Kind::Spin ? std::size_t(h.opening + 1 + h.closing) : kFlyInCopies;
        ASSERT_EQ(flips.size(), copies) << keys;
        // Read 0 is the w of the top menu and read 1 the shape key, from which the delay is
        // measured.
        const long pressed = scenario::frame_of(r.events("getch")[1]);
        if (h.pause) {
            EXPECT_GE(flips[0] - pressed, 35) << keys;
        } else {
            EXPECT_LT(flips[0] - pressed, 5) << keys;
        }
        if (h.kind == Kind::Spin) {
            // Strictly rising frame numbers mean that no two copies fell into the same frame.
            for (std::size_t i = 1; i < flips.size(); ++i)
                EXPECT_GT(flips[i], flips[i - 1]) << keys << ": copy " << i << " with no retrace";
        }
        // The extra frame after the fly-in must come in a later frame than the last fly-in copy.
        if (h.kind == Kind::SolidFrame) {
            EXPECT_GT(flips.back(), flips[flips.size() - 2]) << keys;
        }

        // What the display holds while the menu waits.
        const Picture p = picture(r.captures.back().frame);
        switch (h.kind) {
        case Kind::FlyIn:
            EXPECT_EQ(p.colours, std::set<int>{9}) << keys;
            EXPECT_GT(p.count, 1000) << keys;
            break;
        case Kind::SolidFrame:  // the cube d x 8 in face sums, centred
            EXPECT_GE(p.colours.size(), 3u) << keys;
            EXPECT_LE(*p.colours.rbegin(), 15) << keys;
            EXPECT_GT(p.count, 1000) << keys;
            EXPECT_NEAR(p.mean_x, 160, 10) << keys;
            EXPECT_NEAR(p.mean_y, 100, 10) << keys;
            break;
        case Kind::Spin:
            if (h.closing > 0) {  // two lines in colour 8 on rows 100 and 101
                EXPECT_EQ(p.colours, std::set<int>{8}) << keys;
                // Two rows of 320 pixels make 640, so together with the row limits both lines must
                // be complete.
                EXPECT_EQ(p.count, 640) << keys;
                EXPECT_EQ(p.top, 100) << keys;
                EXPECT_EQ(p.bottom, 101) << keys;
            } else {  // the spin frame, within the opened window
                EXPECT_GT(p.count, 1000) << keys;
                EXPECT_LE(*p.colours.rbegin(), 15) << keys;
                EXPECT_GE(p.top, 101 - h.opening) << keys;
                EXPECT_LE(p.bottom, 100 + h.opening) << keys;
            }
            break;
        }
    }
}

// l turns its spin frames at their end: the first spin frame shows the opening's last
// angle again; o turns before drawing as usual.
TEST(Shapemenu, OnlyLRepeatsTheLastOpeningAngle) {
    struct Case {
        const char* keys;
        int opening;
        bool repeats;
    };
    const Case cases[] = {{"w l Esc +4s Esc Esc", 50, true}, {"w o Esc +4s Esc Esc", 80, false}};
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys, "flip");
        // One capture per copy: the opening's copies first, then one spin frame. For l, index 49
        // is the last opening frame and index 50 the first spin frame.
        ASSERT_EQ(r.captures.size(), std::size_t(c.opening + 1)) << c.keys;
        const pc::Frame& last_opening = r.captures[std::size_t(c.opening - 1)].frame;
        const pc::Frame& first_spin = r.captures[std::size_t(c.opening)].frame;
        // Rows inside both windows and off the opening's clip lines.
        const auto from = std::size_t(102 - c.opening + 1) * 320;
        // The end is exclusive: l compares rows 53 to 148, o rows 23 to 178.
        const auto to = std::size_t(100 + c.opening - 1) * 320;
        const bool same = std::equal(last_opening.pixels.begin() + long(from),
                                     last_opening.pixels.begin() + long(to),
                                     first_spin.pixels.begin() + long(from));
        EXPECT_EQ(same, c.repeats) << c.keys;
    }
}

TEST(Shapemenu, NestedMenuTakesKeysTypedAheadUntilEsc) {
    struct Case {
        const char* keys;
        // 124 is expected where the keys run out before the program has left its menus.
        int status;
        std::vector<std::string> prompts;  // of the handlers, in order
    };
    const std::string o = kHandlers[2].prompt, d = kHandlers[0].prompt;
    // In the first case one Esc ends the spin, the second leaves the nested menu and the third the
    // shape menu, so the top menu gets none. A fourth Esc lets the program end with 0. A second o
    // inside the nested menu needs an Esc of its own to stop its spin.
    const Case cases[] = {
        {"w o Esc Esc Esc", 124, {o}},           // the waiting Esc goes to the nested menu
        {"w o Esc Esc Esc Esc", 0, {o}},
        {"w o Esc x Esc Esc", 124, {o}},         // any key keeps it reading
        {"w o Esc x Esc Esc Esc", 0, {o}},
        {"w o Esc d Esc Esc Esc", 0, {o, d}},    // runs the fly-ins too
        {"w o Esc o Esc +4s Esc Esc", 124, {o, o}},
        {"w o Esc o Esc +4s Esc Esc Esc", 0, {o, o}},
    };
    for (const Case& c : cases) {
        const scenario::Run r = run(c.keys);
        EXPECT_EQ(r.status, c.status) << c.keys << r.err;
        std::string out = kTopPrompt + kDefaultPrompt;
        for (const std::string& p : c.prompts) out += p;
        if (c.status == 0) out += kAfterDefault;
        // An unfinished run is compared just up to its last handler's prompt; a finished one must
        // match in full.
        EXPECT_EQ(r.out.substr(0, out.size()), out) << c.keys;
        if (c.status == 0) {
            EXPECT_EQ(r.out, out) << c.keys;
        }
    }
}

TEST(Shapemenu, WithoutAScreenItSaysSoInTextModeAndEndsWithOne) {
    // The value 1 makes the first allocation fail. The message must then come with no mode 13 set
    // and no screen clear before it.
    const scenario::Run r = run("Esc", {}, {{"PC_FAIL_ALLOC", "1"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...\n");
    EXPECT_EQ(mode13_count(r), 0u);
    EXPECT_TRUE(r.events("clrscr").empty());
}

}  // namespace
