/*
 * Runs the fontscroll program as a whole through scripted keys and captured frames, then compares
 * its output, trace and pixels with a model built here. BandPixel predicts the scrolling band from
 * a font and a step count, and StepsAt gets that count from a capture's frame number. Each run
 * gets a temporary folder, and the font and palette files a test puts there before the run decide
 * which path the program takes. The later tests cover the messages, the palette, the timing of
 * keys and a failed allocation.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

const std::string kMessage = "TAVERIN RULZ!      ";
// 19 characters, the six trailing spaces included, at 17 columns each give 323 steps for one pass.
constexpr int kStepsPerPass = 19 * 17;
// 62 glyphs of 16 by 16 pixels at one byte a pixel, 15872 bytes in all; glyph 0 is the space.
constexpr int kFontBytes = 62 * 256;

const std::string kFontFound = "MossBank.FNT found in current directory. Using.\n";
const std::string kFontMissing = "MossBank.FNT from KALIGRO not found in current directory.\n";
const std::string kPalFound = "Pallette.COL found in current directory. Using.\n";
const std::string kPalMissing = "Pallette.COL from KALIGRO not found in current directory.\n";
const std::string kClosing = "Hit any key to exit ...";

// A font whose every byte tells its glyph, column and row apart from its neighbours'.
std::string FixtureFont() {
    std::string font(kFontBytes, '\0');
    for (int g = 0; g < 62; ++g)
        for (int c = 0; c < 16; ++c)
            for (int r = 0; r < 16; ++r) font[std::size_t(g * 256 + c * 16 + r)] = char(16 * c + r + 37 * g);
    return font;
}

// i / 16 is a running column number, so each glyph column is filled with its own number from 0 to
// 15 and all glyphs look alike. This is the picture expected when no font can be read.
std::string StripeFont() {
    std::string font(kFontBytes, '\0');
    for (int i = 0; i < kFontBytes; ++i) font[std::size_t(i)] = char(i / 16 % 16);
    return font;
}

// What the band shows at (x, 100 + r) after `steps` steps with this font: the message
// strip (16 glyph columns, then one of colour 0, per character) entering from the right.
int BandPixel(const std::string& font, int steps, int x, int r) {
    // After 17 steps x = 303 gives j = 0, the message's first column, and x = 319 gives j = 16,
    // the blank column after the first glyph. A negative j is a column the message has not
    // reached.
    const int j = x - 320 + steps;  // the step that drew this column
    if (j < 0) return 0;
    const int c = j % 17;
    if (c == 16) return 0;
    // The modulo starts the message again after 323 columns: j = 323 is once more the first column
    // of 'T', glyph 84 - 32 = 52.
    const int g = kMessage[std::size_t(j % kStepsPerPass / 17)] - 32;
    // Glyphs are stored column by column, so one row down is the next byte and one column right is
    // 16 bytes on.
    const std::size_t at = std::size_t(g * 256 + c * 16 + r);
    return at < font.size() ? std::uint8_t(font[at]) : 0;
}

// Steps taken by the time of a frame capture: one per retrace from the one after the mode set.
int StepsAt(const scenario::Run& r, const scenario::Capture& c) {
    // With the mode set in frame 0, a capture of frame 18 shows 18 - 0 - 1 = 17 steps.
    return int(c.frame_number - scenario::frame_of(r.events("mode").at(0)) - 1);
}

// file and font differ where the file must not be scrolled as it is: a folder leads to the
// stripes, and bytes past the 62nd glyph are ignored.
struct FontCase {
    const char* name;
    std::optional<std::string> file;  // MOSSBANK.FNT; none: a folder of that name
    std::string font;                 // what the program should scroll
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class FontscrollBand : public testing::TestWithParam<FontCase> {};

TEST_P(FontscrollBand, ShowsTheMessageStripAfterEachStep) {
    const std::string dir = scenario::temp_dir("fontscroll");
    // The name exists here but cannot be read as a font, and the program must still report it as
    // missing.
    if (GetParam().file) scenario::write_file(dir + "/MOSSBANK.FNT", *GetParam().file);
    else std::filesystem::create_directory(dir + "/MOSSBANK.FNT");
    // The keys wait until frame 500 so that the scroll is still running at the last capture, in
    // frame 401. That capture lies in the second pass and so checks that the message repeats.
    scenario::Run r = scenario::run(
        {.program = "fontscroll", .keys = "+500f a b", .capture_at = "18,101,324,401", .workdir = dir});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind(GetParam().file ? kFontFound : kFontMissing, 0), 0u) << r.out;
    ASSERT_EQ(r.captures.size(), 4u);
    for (const scenario::Capture& c : r.captures) {
        const int steps = StepsAt(r, c);
        ASSERT_EQ(c.frame.width, 320);
        // Mismatches are counted and reported once a frame; a check per pixel could print 64000
        // failures.
        int wrong = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                // Only rows 100 to 115 belong to the band, and the rest of the screen must stay 0.
                const bool band = y >= 100 && y < 116;
                wrong += scenario::pixel(c.frame, x, y) != (band ? BandPixel(GetParam().font, steps, x, y - 100) : 0);
            }
        EXPECT_EQ(wrong, 0) << "after " << steps << " steps";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, FontscrollBand,
    testing::Values(FontCase{"folder", std::nullopt, StripeFont()},
                    FontCase{"fixture", FixtureFont(), FixtureFont()},
                    // space, then 40 bytes of '!': the rest of the font stays 0
                    FontCase{"short", FixtureFont().substr(0, 296), FixtureFont().substr(0, 296)},
                    FontCase{"long", FixtureFont() + std::string(300, '\xFF'), FixtureFont()}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Fontscroll, WithoutTheFontEachCharacterIsStripesAndOneBlackColumn) {
    scenario::Run r = scenario::run({.program = "fontscroll",
                                     .keys = "a b",
                                     .capture_at = "18",
                                     .workdir = scenario::temp_dir("fontscroll")});
    ASSERT_EQ(r.status, 0) << r.err;
    const scenario::Capture* c = r.first("frame");
    ASSERT_NE(c, nullptr);
    // The pixel checks below hold for exactly 17 steps, which bring in one whole character and its
    // blank column.
    ASSERT_EQ(StepsAt(r, *c), 17);
    for (int r0 = 0; r0 < 16; ++r0) {
        for (int x = 0; x < 303; ++x) EXPECT_EQ(scenario::pixel(c->frame, x, 100 + r0), 0) << x;
        for (int x = 303; x < 319; ++x) EXPECT_EQ(scenario::pixel(c->frame, x, 100 + r0), x - 303) << x;
        EXPECT_EQ(scenario::pixel(c->frame, 319, 100 + r0), 0);
    }
}

struct FilesCase {
    bool font, palette;
    std::string transcript;
};

void PrintTo(const FilesCase& c, std::ostream* os) {
    *os << (c.font ? "font" : "no font") << ", " << (c.palette ? "palette" : "no palette");
}

class FontscrollFiles : public testing::TestWithParam<FilesCase> {};

TEST_P(FontscrollFiles, ReportsWhichFilesItFound) {
    const std::string dir = scenario::temp_dir("fontscroll");
    if (GetParam().font) scenario::write_file(dir + "/MOSSBANK.FNT", FixtureFont());
    if (GetParam().palette) scenario::write_file(dir + "/PALLETTE.COL", std::string(768, '\x10'));
    scenario::Run r = scenario::run({.program = "fontscroll", .keys = "a b", .workdir = dir});
    EXPECT_EQ(r.status, 0) << r.err;
    // Comparing the whole output also fixes its order: the font line, the palette line, then the
    // closing prompt.
    EXPECT_EQ(r.out, GetParam().transcript + kClosing);
    // The last trace line must show exit code 0 together with a held count of 0.
    EXPECT_NE(r.trace.back().find("exit 0 held 0"), std::string::npos) << r.trace.back();
}

INSTANTIATE_TEST_SUITE_P(Cases, FontscrollFiles,
                         testing::Values(FilesCase{true, true, kFontFound + kPalFound},
                                         FilesCase{true, false, kFontFound + kPalMissing},
                                         FilesCase{false, true, kFontMissing + kPalFound},
                                         FilesCase{false, false, kFontMissing + kPalMissing}));

struct PaletteCase {
    const char* name;
    std::string file;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class FontscrollPalette : public testing::TestWithParam<PaletteCase> {};

TEST_P(FontscrollPalette, LoadsTheFileAsStoredAndZeroWhereItEnds) {
    const std::string dir = scenario::temp_dir("fontscroll");
    scenario::write_file(dir + "/PALLETTE.COL", GetParam().file);
    scenario::Run r = scenario::run({.program = "fontscroll", .keys = "a b", .capture_at = "18", .workdir = dir});
    ASSERT_EQ(r.status, 0) << r.err;
    const scenario::Capture* c = r.first("frame");
    ASSERT_NE(c, nullptr);
    for (std::size_t i = 0; i < 768; ++i) {
        // A DAC level has six bits, so the top two bits of a stored byte are lost: byte 10 of
        // Levels is 70 and must read back as 70 & 63 = 6. Entries past the end of a short file
        // must be 0.
        const int expected = i < GetParam().file.size() ? std::uint8_t(GetParam().file[i]) & 63 : 0;
        ASSERT_EQ(c->frame.dac[i], expected) << "byte " << i;
    }
}

std::string Levels(std::size_t size) {
    std::string levels(size, '\0');
    for (std::size_t i = 0; i < size; ++i) levels[i] = char(i * 7 % 256);  // many above 63
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Files, FontscrollPalette,
                         testing::Values(PaletteCase{"full", Levels(768)}, PaletteCase{"short", Levels(100)},
                                         PaletteCase{"long", Levels(1000)}),
                         [](const auto& test) { return std::string(test.param.name); });

struct KeyCase {
    const char* keys;
    int passes;
    std::vector<std::string> codes;  // the two key reads
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "keys \"" << c.keys << '"'; }

class FontscrollKeys : public testing::TestWithParam<KeyCase> {};

// A key pressed in the middle of a pass must wait until the message has gone through. Pressed at
// frame 100 it ends the first pass at step 323; at frame 400 it ends the second at step 646.
TEST_P(FontscrollKeys, AKeyActsOnlyAtTheEndOfAPass) {
    scenario::Run r =
        scenario::run({.program = "fontscroll", .keys = GetParam().keys, .workdir = scenario::temp_dir("fontscroll")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kFontMissing + kPalMissing + kClosing);
    const auto getch = r.events("getch");
    ASSERT_EQ(getch.size(), 2u);
    // The first key read comes right after the last step, so its distance in frames from the mode
    // set is the number of steps taken.
    const long steps = long(scenario::frame_of(getch[0]) - scenario::frame_of(r.events("mode").at(0)));
    EXPECT_EQ(steps, GetParam().passes * kStepsPerPass);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_EQ(getch[i].substr(getch[i].find(' ') + 1), "getch " + GetParam().codes[i]);
}

INSTANTIATE_TEST_SUITE_P(Keys, FontscrollKeys,
                         testing::Values(KeyCase{"a b", 1, {"61", "62"}}, KeyCase{"+100f a b", 1, {"61", "62"}},
                                         KeyCase{"+400f a b", 2, {"61", "62"}},
                                         KeyCase{"+100f Up", 1, {"00", "48"}}));  // the second code ends it

TEST(Fontscroll, WithoutMemoryForTheFontEndsWithCodeOneBeforeGraphics) {
    scenario::Run r = scenario::run({.program = "fontscroll",
                                     .env = {{"PC_FAIL_ALLOC", "1"}},
                                     .workdir = scenario::temp_dir("fontscroll")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "Not enough memory available, exiting program...");
    const auto modes = r.events("mode");
    // A single mode event, and that one mode 03, shows that graphics mode was not entered before
    // the program gave up.
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_NE(modes[0].find("mode 03"), std::string::npos);
}

}  // namespace
