// plasmafx run headless: its questions, the block mode, the palette bursts, the
// background pattern and the missing pattern file.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

const std::string kQuestion1 = "Do you want the Psychadelic effect?: ";
const std::string kQuestion2 = "Do you want the background?: ";
const std::string kContinue = "Hit any key to continue: ";

// A folder holding bkg.dat with these bytes.
std::string folder_with_pattern(const std::string& tag, const std::string& bytes) {
    const std::string dir = scenario::temp_dir(tag);
    scenario::write_file(dir + "/bkg.dat", bytes);
    return dir;
}

scenario::Run run_plasma(const std::string& keys, const std::string& dir,
                         const std::string& capture_at = {}) {
    return scenario::run({.program = "plasmafx",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "20"}},
                          .workdir = dir});
}

using Palette = std::array<std::uint8_t, 768>;

// Each palette burst of the trace: index 0 to 3C8h, then 768 levels to 3C9h.
std::vector<Palette> dac_bursts(const scenario::Run& r) {
    std::vector<Palette> bursts;
    std::size_t filled = 768;
    for (const std::string& line : r.events("out")) {
        const std::string port = line.substr(line.find("out ") + 4, 3);
        const int value = std::stoi(line.substr(line.size() - 2), nullptr, 16);
        if (port == "3C8" && value == 0) {
            bursts.emplace_back();
            filled = 0;
        } else if (port == "3C9" && filled < 768) {
            bursts.back()[filled++] = std::uint8_t(value);
        }
    }
    return bursts;
}

// --- Questions

struct Answers {
    const char* name;
    const char* keys;
    const char* replies;  // what the two questions print after their prompts
};

class Questions : public ::testing::TestWithParam<Answers> {};

TEST_P(Questions, TakeOnlyYesOrNoAndPrintTheReply) {
    const Answers& a = GetParam();
    const scenario::Run r = run_plasma(a.keys, scenario::temp_dir("plasmafx-questions"));
    // The script is used up at the third prompt.
    EXPECT_EQ(r.status, 124);
    const std::string replies = a.replies;
    const auto cut = replies.find('\n') + 1;
    EXPECT_EQ(r.out, kQuestion1 + replies.substr(0, cut) + kQuestion2 + replies.substr(cut) + kContinue);
    EXPECT_TRUE(r.events("mode").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Questions,
    ::testing::Values(Answers{"yes_no", "y n", "Yeah!\nNah\n"},
                      Answers{"YES_NO", "Y N", "Yeah!\nNah\n"},
                      Answers{"no_yes", "n y", "Nah\nYeah!\n"},
                      Answers{"NO_YES", "N Y", "Nah\nYeah!\n"},
                      Answers{"others_ignored", "x Enter Esc 1 y q Space n", "Yeah!\nNah\n"},
                      // Keys are read one code at a time: Alt+F7 (0, 6Eh) answers 'n'.
                      Answers{"extended_codes", "#0,110 Up y", "Nah\nYeah!\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// --- A run with the ending key typed ahead: one frame of the main loop

const std::string kPattern = [] {
    std::string s;
    for (int y = 0; y < 50; ++y) s += std::string(80, y % 2 ? 'A' : '0') + "\r\n";
    return s;
}();

TEST(TypedAhead, SetsTheBlockModeThenRunsFadeInOneFrameAndFadeOut) {
    const scenario::Run r = run_plasma("n n Enter x", folder_with_pattern("plasmafx-ahead", kPattern));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kQuestion1 + "Nah\n" + kQuestion2 + "Nah\n" + kContinue);

    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("mode 13"), std::string::npos);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);

    // After the mode set, before any palette: the block-mode registers.
    std::vector<std::string> writes;
    bool after_mode = false;
    for (const std::string& line : r.trace) {
        if (line.find(" mode 13") != std::string::npos) after_mode = true;
        else if (after_mode && line.find(" out 3C8") != std::string::npos) break;
        else if (after_mode && line.find(" out ") != std::string::npos)
            writes.push_back(line.substr(line.find("out ")));
    }
    EXPECT_EQ(writes, (std::vector<std::string>{"out 3C4 04", "out 3C5 06", "out 3C4 02",
                                                "out 3C5 0F", "out 3D4 14", "out 3D5 00",
                                                "out 3D4 17", "out 3D5 E3", "out 3D4 09",
                                                "out 3D5 47"}));

    // Black, 64 fade-in steps, one frame of the loop, 64 fade-out steps.
    const std::vector<Palette> bursts = dac_bursts(r);
    ASSERT_EQ(bursts.size(), 130u);
    EXPECT_EQ(bursts.front(), Palette{});
    EXPECT_EQ(bursts.back(), Palette{});
    // The two answers, the prompt's key and the key that ended the loop.
    EXPECT_EQ(r.events("getch").size(), 4u);
}

TEST(TypedAhead, AnExtendedKeyAtThePromptEndsThePlasmaWithItsSecondCode) {
    const scenario::Run r = run_plasma("n n Up", folder_with_pattern("plasmafx-extended", kPattern));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dac_bursts(r).size(), 130u);
    EXPECT_EQ(r.events("getch").size(), 4u);
}

// --- The base palette of each effect, as shown at the end of the fade-in

Palette ramp_moved_on(int moves) {
    Palette p{};
    for (int i = 0; i < 256; ++i) {
        const int j = (i + moves) % 256;
        const int up = j / 4;
        p[std::size_t(3 * i)] = std::uint8_t(j < 128 ? 63 - up : up);
        p[std::size_t(3 * i + 2)] = std::uint8_t(j < 128 ? up : 63 - up);
    }
    return p;
}

TEST(FadeIn, EndsOnTheRotatedRedAndBlueRamp) {
    const scenario::Run r = run_plasma("n n Enter x", folder_with_pattern("plasmafx-ramp", kPattern));
    const std::vector<Palette> bursts = dac_bursts(r);
    ASSERT_EQ(bursts.size(), 130u);
    EXPECT_EQ(bursts[32], [] {
        Palette half = ramp_moved_on(32);
        for (auto& level : half) level = std::uint8_t(level * 32 / 64);
        return half;
    }());
    EXPECT_EQ(bursts[64], ramp_moved_on(64));
    EXPECT_EQ(bursts[65], ramp_moved_on(65));
}

TEST(FadeIn, EndsOnBlackWithTheFallingBlueEnteredAtTheTop) {
    const scenario::Run r = run_plasma("y n Enter x", folder_with_pattern("plasmafx-psy", kPattern));
    const std::vector<Palette> bursts = dac_bursts(r);
    ASSERT_EQ(bursts.size(), 130u);
    Palette expected{};
    for (int j = 0; j < 64; ++j) expected[std::size_t(3 * (192 + j) + 2)] = std::uint8_t(63 - j / 4);
    EXPECT_EQ(bursts[64], expected);
    // The loop's frame brings in the next entry of the blue run.
    EXPECT_EQ(bursts[65][3 * 255 + 2], 47);
    EXPECT_EQ(bursts[65][3 * 254 + 2], 48);
    EXPECT_EQ(bursts[65][3 * 190 + 2], 0);
}

// --- The background pattern

// The last frame before text mode, with the pattern chosen or not.
pc::Frame last_frame(const std::string& dir, bool with_background) {
    const scenario::Run r = run_plasma(with_background ? "n y Enter x" : "n n Enter x", dir, "mode");
    EXPECT_EQ(r.status, 0) << r.err;
    const scenario::Capture* last = r.last("mode");
    return last ? last->frame : pc::Frame{};
}

struct PatternFile {
    const char* name;
    const char* line_end;
};

class Pattern : public ::testing::TestWithParam<PatternFile> {};

TEST_P(Pattern, AddsEachCharacterLessTwentyEightToItsBlock) {
    const std::string end = GetParam().line_end;
    // A short line, a long line, a line after it, an empty line, a last line without
    // its end, then nothing: the other blocks stay empty.
    const std::string bytes = "0123" + end + std::string(80, 'A') + "BBBBB" + end + "9" + end + end +
                              "z0\xff";
    const std::string dir = folder_with_pattern(std::string("plasmafx-pattern-") + GetParam().name, bytes);
    std::array<std::array<std::uint8_t, 80>, 50> expected{};
    expected[0][1] = 21;
    expected[0][2] = 22;
    expected[0][3] = 23;
    expected[1].fill(37);
    expected[2][0] = 29;
    expected[4][0] = 94;
    expected[4][2] = 227;

    const pc::Frame with = last_frame(dir, true);
    const pc::Frame without = last_frame(dir, false);
    ASSERT_EQ(with.pixels.size(), 64000u);
    ASSERT_EQ(without.pixels.size(), 64000u);
    for (int py = 0; py < 200; ++py)
        for (int px = 0; px < 320; ++px) {
            const int bx = px / 4, by = py / 4;
            // Uniform 4x4 cells.
            ASSERT_EQ(scenario::pixel(with, px, py), scenario::pixel(with, bx * 4, by * 4))
                << px << "," << py;
            ASSERT_EQ(std::uint8_t(scenario::pixel(with, px, py) - scenario::pixel(without, px, py)),
                      expected[std::size_t(by)][std::size_t(bx)])
                << bx << "," << by;
        }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, Pattern,
                         ::testing::Values(PatternFile{"LF", "\n"}, PatternFile{"CRLF", "\r\n"}),
                         [](const auto& test) { return std::string(test.param.name); });

// --- No pattern file

struct MissingPattern {
    const char* name;
    bool directory;  // a directory named bkg.dat
};

class NoPattern : public ::testing::TestWithParam<MissingPattern> {};

TEST_P(NoPattern, EndsInTextModeWithTheMessageAfterTheBlockMode) {
    const std::string dir = scenario::temp_dir(std::string("plasmafx-nofile-") + GetParam().name);
    if (GetParam().directory) std::filesystem::create_directory(dir + "/bkg.dat");
    const scenario::Run r = run_plasma("n n Enter", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kQuestion1 + "Nah\n" + kQuestion2 + "Nah\n" + kContinue +
                         "Error opening file bkg.dat\n");
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
    // The block mode and the black palette came first.
    const std::vector<Palette> bursts = dac_bursts(r);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0], Palette{});
    EXPECT_EQ(r.events("out").front().substr(r.events("out").front().find("out ")), "out 3C4 04");
}

INSTANTIATE_TEST_SUITE_P(Files, NoPattern,
                         ::testing::Values(MissingPattern{"missing", false},
                                           MissingPattern{"directory", true}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
