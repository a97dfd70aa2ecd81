// The fly-in menu of letterflyplus, which letterflysolid shares but for the faces' colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

constexpr int kFlyInCopies = 61;  // 60 frames of the fly-in and the centred frame
// The two prompts differ only by a trailing space, and output is compared exactly, so they can't
// be swapped.
const std::string kMenuPrompt = "\rType one: D O R F K L E D";
const std::string kPromptAfter = "\rType one: D O R F K L E D ";
// Twelve keys, which the literal 12s in the first test depend on. The last five, z c v b n, work
// although the prompt doesn't list them; its second D needs no key of its own.
const std::string kAllKeys = "d o r f k l e z c v b n";

struct Program {
    const char* name;
    int colour;  // of the float engine's faces
};
constexpr Program kPrograms[] = {{"letterflyplus", 1}, {"letterflysolid", 9}};

// emplace leaves an existing entry alone, so a caller that passes its own PC_BUDGET in env keeps
// it and the others get 60.
scenario::Run run(const char* program, const std::string& keys,
                  const std::string& capture_at = {},
                  std::map<std::string, std::string> env = {}) {
    env.emplace("PC_BUDGET", "60");
    return scenario::run({.program = program,
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = env,
                          .workdir = scenario::temp_dir(program)});
}

// The menu prompt is printed once at the start and the other form after each fly-in, so prompts(0)
// is the output of a session in which no shape flew.
std::string prompts(int fly_ins) {
    std::string out = kMenuPrompt;
    for (int i = 0; i < fly_ins; ++i) out += kPromptAfter;
    return out;
}

TEST(LetterFlyMenu, EveryKeyFliesItsShapeInOneColourAroundTheCentre) {
    for (const Program& p : kPrograms) {
        const scenario::Run r = run(p.name, kAllKeys + " Esc", "flip");
        ASSERT_EQ(r.status, 0) << p.name << r.err;
        EXPECT_EQ(r.out, prompts(12)) << p.name;
        // Stops here on a wrong count, since the frame indices below rely on exactly 61 captures
        // for each key.
        ASSERT_EQ(r.captures.size(), std::size_t(12 * kFlyInCopies)) << p.name;

        std::vector<std::vector<std::uint8_t>> centred;
        for (int k = 0; k < 12; ++k) {
            // The last copy of each key's run is the centred frame: index 60 for the first key,
            // 121 for the second and 731, the last of 732, for the twelfth.
            const pc::Frame& f = r.captures[std::size_t(k * kFlyInCopies + kFlyInCopies - 1)].frame;
            long count = 0, sum_x = 0, sum_y = 0;
            for (int y = 0; y < 200; ++y) {
                for (int x = 0; x < 320; ++x) {
                    const int c = scenario::pixel(f, x, y);
                    if (c == 0) continue;
                    ASSERT_EQ(c, p.colour) << p.name << " key " << k << " at " << x << "," << y;
                    ++count;
                    sum_x += x;
                    sum_y += y;
                }
            }
            // Besides rejecting a nearly empty picture, this stops the test before the averages
            // below could divide by zero.
            ASSERT_GT(count, 500) << p.name << " key " << k;
            // The mean position of the lit pixels only has to be within 30 of the screen's middle,
            // as the shapes aren't symmetrical.
            EXPECT_NEAR(double(sum_x) / double(count), 160, 30) << p.name << " key " << k;
            EXPECT_NEAR(double(sum_y) / double(count), 100, 30) << p.name << " key " << k;
            centred.push_back(f.pixels);
        }
        // Compares each pair of keys once; two equal pictures would mean that two keys fly in the
        // same shape.
        for (std::size_t i = 0; i < centred.size(); ++i)
            for (std::size_t j = i + 1; j < centred.size(); ++j)
                EXPECT_NE(centred[i], centred[j]) << p.name << " keys " << i << ", " << j;
    }
}

TEST(LetterFlyMenu, TheTwoProgramsShowTheirOwnV) {
    std::vector<std::uint8_t> shapes[2];
    for (int i = 0; i < 2; ++i) {
        const scenario::Run r = run(kPrograms[i].name, "v Esc", "flip");
        ASSERT_EQ(r.captures.size(), std::size_t(kFlyInCopies)) << kPrograms[i].name;
        shapes[i] = r.captures.back().frame.pixels;
        // Reduces each pixel to lit or unlit. The programs draw in colours 1 and 9, so the raw
        // pixels would differ even if the two shapes were the same.
        for (std::uint8_t& px : shapes[i]) px = px != 0;
    }
    EXPECT_NE(shapes[0], shapes[1]);
}

TEST(LetterFlyMenu, KeysOutsideTheMenuDoNothingAndArriveOneCodeAtATime) {
    struct Case {
        const char* keys;
        int fly_ins;
    };
    const Case cases[] = {
        {"Esc", 0},
        {"D O Z x 1 Space Enter Up Esc", 0},  // upper case too; Up is 0 then 'H'
        {"#0,122 Esc", 1},                    // Alt+3: 0 then 'z'
        {"d Esc d", 1},                       // Esc typed during the fly-in ends the menu
    };
    for (const Program& p : kPrograms) {
        for (const Case& c : cases) {
            const scenario::Run r = run(p.name, c.keys);
            EXPECT_EQ(r.status, 0) << p.name << " " << c.keys << r.err;
            EXPECT_EQ(r.out, prompts(c.fly_ins)) << p.name << " " << c.keys;
            // A fly-in runs to its end even when Esc is already waiting, so the number of copies
            // is a whole multiple of 61, and 0 when no key matched.
            EXPECT_EQ(r.events("flip").size(), std::size_t(c.fly_ins * kFlyInCopies))
                << p.name << " " << c.keys;
            EXPECT_EQ(r.events("free").size(), 1u) << p.name << " " << c.keys;
        }
    }
}

// In letterflyplus m is ignored and one Esc ends the program. In letterflysolid m starts an
// animation that takes an Esc of its own, so a second one is needed to leave the menu.
TEST(LetterFlyMenu, MOnlyInLetterflysolid) {
    const scenario::Run plus = run("letterflyplus", "m Esc");
    EXPECT_EQ(plus.status, 0) << plus.err;
    EXPECT_TRUE(plus.events("flip").empty());
    const scenario::Run solid = run("letterflysolid", "m Esc Esc");
    EXPECT_EQ(solid.status, 0) << solid.err;
    EXPECT_FALSE(solid.events("flip").empty());
}

TEST(LetterFlyMenu, WithoutAScreenItSaysSoInTextModeAndEndsWithOne) {
    for (const Program& p : kPrograms) {
        const scenario::Run r = run(p.name, "Esc", {}, {{"PC_FAIL_ALLOC", "1"}});
        EXPECT_EQ(r.status, 1) << p.name;
        EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...\n") << p.name;
        // The failure has to come before any graphics mode is set or the screen cleared, so that
        // the message stays readable in text mode.
        const std::vector<std::string> modes = r.events("mode");
        EXPECT_TRUE(std::none_of(modes.begin(), modes.end(), [](const std::string& line) {
            return line.find("mode 13") != std::string::npos;
        })) << p.name;
        EXPECT_TRUE(r.events("clrscr").empty()) << p.name;
    }
}

}  // namespace
