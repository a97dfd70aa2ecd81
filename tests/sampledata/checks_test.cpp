/*
 * Feeds the sampledata checks with pictures, pattern text, fonts and palettes built in memory. A
 * check answers with a string, empty when the input is accepted, while count_merge_pairs gives a
 * number. The cel helper paints and encodes a whole picture from a function of x and y; font_with
 * and pattern_lines do the like for the other formats. Many tests put one input just inside a
 * limit and another just outside it, so a changed limit shows up here.
 */
#include "tools/sampledata/checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/sampledata/cel_file.h"
#include "tools/sampledata/font.h"

namespace {

using sampledata::Bytes;
using sampledata::Picture;

// A full picture whose pixel (x, y) is colour(x, y); its palette, unless changed by
// `adjust`, gives every colour number its own colour, black only at 0.
Bytes cel(const std::function<std::uint8_t(int, int)>& colour,
          const std::function<void(sampledata::Palette&)>& adjust = {}) {
    Picture p(sampledata::kFullRows);
    // The number is split over two levels to stay within 0 to 63: colour 200 becomes red 8, green
    // 3. No two numbers share a colour, so in an unadjusted picture different numbers are
    // different colours.
    for (int i = 0; i < 256; ++i) sampledata::set_colour(p.palette, i, {std::uint8_t(i & 63), std::uint8_t(i >> 6), 0});
    // Runs after the default colours are set, so an adjustment replaces them. An empty function
    // counts as false and is skipped.
    if (adjust) adjust(p.palette);
    for (int y = 0; y < p.rows; ++y)
        for (int x = 0; x < sampledata::kWidth; ++x) p.at(x, y) = colour(x, y);
    return sampledata::encode_cel(p);
}

Bytes blank() { return cel([](int, int) { return std::uint8_t{0}; }); }

TEST(MergePairs, CountsDistinctColourPairsAsTheMergeDoes) {
    // Left half colour a, right half colour b, in each picture.
    auto halves = [](std::uint8_t a, std::uint8_t b) { return cel([=](int x, int) { return x < 160 ? a : b; }); };
    // The halves give the pairs (1, 1) and (2, 2); in the next line they give (1, 3) and (2, 3). A
    // pair counts once, however many pixels share it.
    EXPECT_EQ(sampledata::count_merge_pairs(halves(1, 2), halves(1, 2)), 2);
    EXPECT_EQ(sampledata::count_merge_pairs(halves(1, 2), halves(3, 3)), 2);
    EXPECT_EQ(sampledata::count_merge_pairs(blank(), halves(3, 4)), 2);  // the fade in from black
    EXPECT_EQ(sampledata::count_merge_pairs(halves(3, 4), blank()), 2);  // the first picture alone
    EXPECT_EQ(sampledata::count_merge_pairs(blank(), blank()), 0);
}

// The skip goes by colour number: 0 in both pictures is left out although its colour here is grey,
// not black.
TEST(MergePairs, SkipsColourZeroInBothEvenWhenItIsNotBlack) {
    auto grey_zero = [](sampledata::Palette& p) { sampledata::set_colour(p, 0, {40, 40, 40}); };
    const Bytes zero = cel([](int, int) { return std::uint8_t{0}; }, grey_zero);
    EXPECT_EQ(sampledata::count_merge_pairs(zero, zero), 0);
    // Against another colour the grey of colour 0 makes a pair.
    EXPECT_EQ(sampledata::count_merge_pairs(zero, cel([](int, int) { return std::uint8_t{5}; })), 1);
}

TEST(MergePairs, ComparesColoursNotColourNumbers) {
    auto black_at_7 = [](sampledata::Palette& p) { sampledata::set_colour(p, 7, {0, 0, 0}); };
    const Bytes black = cel([](int, int) { return std::uint8_t{7}; }, black_at_7);
    EXPECT_EQ(sampledata::count_merge_pairs(black, black), 0);  // black in both: pair 0
    // Colour 9 of the default palette is {9, 0, 0}, so colours 8 and 9 now look the same. The
    // columns alternate between the two numbers, yet they make a single pair.
    auto same_as_9 = [](sampledata::Palette& p) { sampledata::set_colour(p, 8, {9, 0, 0}); };
    const Bytes twins = cel([](int x, int) { return std::uint8_t(x % 2 ? 8 : 9); }, same_as_9);
    EXPECT_EQ(sampledata::count_merge_pairs(twins, twins), 1);
}

TEST(MergePairs, AcceptsAtMost255Pairs) {
    // Pixel n in colour n / 16 % 16 (+ 1) and n % 16 (+ 1): every combination of 16 × 16.
    const Bytes wide_from = cel([](int x, int y) { return std::uint8_t((x + 320 * y) / 16 % 16 + 1); });
    // Together the two pictures run through all 256 combinations in the first 256 pixels: pixel 37
    // is colour 3 in the first and 6 here. The + 1 keeps colour 0 out, so no pair is black in both
    // and the count is one above the limit.
    const Bytes wide_to = cel([](int x, int y) { return std::uint8_t((x + 320 * y) % 16 + 1); });
    EXPECT_EQ(sampledata::count_merge_pairs(wide_from, wide_to), 256);
    EXPECT_NE(sampledata::check_merge(wide_from, wide_to), "");
    // Colour 0 black in both: the pair (0, 0) is pair 0, so 16 × 16 colours fit.
    const Bytes from16 = cel([](int x, int y) { return std::uint8_t((x + 320 * y) / 16 % 16); });
    const Bytes to16 = cel([](int x, int y) { return std::uint8_t((x + 320 * y) % 16); });
    // 256 combinations less the pair (0, 0).
    EXPECT_EQ(sampledata::count_merge_pairs(from16, to16), 255);
    EXPECT_EQ(sampledata::check_merge(from16, to16), "");
}

// Sixteen colour numbers, 0 included, are accepted and seventeen are not. In the palette cases
// every pixel is colour 1, so a second black is refused even when no pixel uses it, and colour 0
// must be exactly black: one level of blue is enough to fail.
TEST(FadePicture, RejectsTooManyColoursAndStrayBlack) {
    EXPECT_EQ(sampledata::check_fade_picture(cel([](int x, int) { return std::uint8_t(x % 16); })), "");
    EXPECT_NE(sampledata::check_fade_picture(cel([](int x, int) { return std::uint8_t(x % 17); })), "");
    // The test palette is black at 0 only; add black at 200, then make 0 not black.
    EXPECT_NE(sampledata::check_fade_picture(
                  cel([](int, int) { return std::uint8_t{1}; },
                      [](sampledata::Palette& p) { sampledata::set_colour(p, 200, {0, 0, 0}); })),
              "");
    EXPECT_NE(sampledata::check_fade_picture(
                  cel([](int, int) { return std::uint8_t{1}; },
                      [](sampledata::Palette& p) { sampledata::set_colour(p, 0, {0, 0, 1}); })),
              "");
}

TEST(ColourZeroArea, NeedsAWholeSquareOfColourZero) {
    // Paints colour 0 inside the rectangle and colour 3 elsewhere. The right and bottom edges are
    // exclusive, so a square at 288, 168 ends exactly at 320 and 200.
    auto square_at = [](int left, int top, int width, int height) {
        return cel([=](int x, int y) {
            return std::uint8_t(x >= left && x < left + width && y >= top && y < top + height ? 0 : 3);
        });
    };
    EXPECT_EQ(sampledata::check_colour_zero_area(square_at(100, 50, 32, 32), 32), "");
    EXPECT_EQ(sampledata::check_colour_zero_area(square_at(288, 168, 32, 32), 32), "");  // in the corner
    EXPECT_EQ(sampledata::check_colour_zero_area(blank(), 32), "");
    // The area has 31 × 200 = 6200 zeros, far more than the 1024 of a square, but is one column
    // too narrow. The next case is one row too low.
    EXPECT_NE(sampledata::check_colour_zero_area(square_at(100, 50, 31, 200), 32), "");
    EXPECT_NE(sampledata::check_colour_zero_area(square_at(0, 0, 320, 31), 32), "");
    // As many zeros as a square, none of them touching: no area at all.
    const Bytes chequered = cel([](int x, int y) { return std::uint8_t((x + y) % 2 ? 3 : 0); });
    EXPECT_NE(sampledata::check_colour_zero_area(chequered, 32), "");
}

TEST(CelLayout, ChecksSizeAndLevels) {
    Bytes file = blank();
    EXPECT_EQ(sampledata::check_cel(file, 200), "");
    EXPECT_NE(sampledata::check_cel(file, 50), "");
    // The palette follows the header, so this is the blue level of colour 1. Levels end at 63.
    file[sampledata::kCelHeaderSize + 5] = 64;
    EXPECT_NE(sampledata::check_cel(file, 200), "");
    file.pop_back();
    EXPECT_NE(sampledata::check_cel(file, 200), "");
}

// The accepted 31 and 64 lie directly beside the refused 32 and 63. The refused pictures hold the
// colour in a single pixel, so one stray pixel must be found.
TEST(Logo, RejectsOnlyTheStarColours) {
    for (int colour : {0, 19, 31, 64, 101, 136, 247, 255})
        EXPECT_EQ(sampledata::check_logo(cel([=](int, int) { return std::uint8_t(colour); })), "") << colour;
    for (int colour : {32, 47, 63})
        EXPECT_NE(sampledata::check_logo(cel([=](int x, int y) { return std::uint8_t(x == 5 && y == 7 ? colour : 0); })),
                  "")
            << colour;
}

// The line brings its own ending, which lets a case choose CR LF or a bare LF.
std::string pattern_lines(int lines, const std::string& line) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += line;
    return text;
}

TEST(Pattern, ChecksLinesAndCharacters) {
    const std::string good(80, 'A');
    EXPECT_EQ(sampledata::check_pattern(pattern_lines(50, good + "\r\n")), "");
    // Each text departs from the good one in one respect. The blank and the control character
    // replace the last A, so the line keeps its 80 characters and the character itself has to be
    // noticed.
    const struct {
        const char* fault;
        std::string text;
    } bad[] = {
        {"LF only", pattern_lines(50, good + "\n")},
        {"79 characters", pattern_lines(50, std::string(79, 'A') + "\r\n")},
        {"49 lines", pattern_lines(49, good + "\r\n")},
        {"a blank", pattern_lines(50, std::string(79, 'A') + " \r\n")},
        {"an end-of-file control character", pattern_lines(50, std::string(79, 'A') + "\x1a\r\n")},
        {"every block empty", pattern_lines(50, std::string(80, '0') + "\r\n")},
    };
    for (const auto& c : bad) EXPECT_NE(sampledata::check_pattern(c.text), "") << c.fault;
}

// Builds a font where every glyph has one pixel of colour 3 on background 0, then overwrites the
// chosen glyph whole. The order matters: a fill of 0 also wipes that glyph's pixel and leaves it
// blank, and any other fill leaves it no background.
Bytes font_with(int glyph, std::uint8_t fill) {
    Bytes font(std::size_t(sampledata::kGlyphCount * sampledata::kGlyphBytes), 0);
    for (int k = 0; k < sampledata::kGlyphCount; ++k) font[std::size_t(k * sampledata::kGlyphBytes + 17)] = 3;
    std::fill_n(font.begin() + glyph * sampledata::kGlyphBytes, sampledata::kGlyphBytes, fill);
    return font;
}

// Glyph 0 is the space, so a glyph's number is its character code less 32: 'A' is 33 and '!' is 1.
TEST(Font, NeedsEveryGlyphButTheSpaceDrawnOnBackground) {
    EXPECT_EQ(sampledata::check_font(font_with(0, 0)), "");  // a blank space
    EXPECT_NE(sampledata::check_font(font_with('A' - 32, 0)), "");
    EXPECT_NE(sampledata::check_font(font_with('!' - 32, 5)), "");  // no background left
    Bytes shorter = font_with(0, 0);
    shorter.pop_back();
    EXPECT_NE(sampledata::check_font(shorter), "");
}

TEST(FontPalette, ColoursEveryFontColour) {
    const Bytes font = font_with(0, 0);  // uses colour 3
    Bytes palette(768, 10);
    palette[0] = palette[1] = palette[2] = 0;
    EXPECT_EQ(sampledata::check_font_palette(palette, font), "");
    Bytes dark = palette;
    // Bytes 9 to 11 are the three levels of colour 3, which the font draws with; black would make
    // it invisible on colour 0.
    dark[9] = dark[10] = dark[11] = 0;
    EXPECT_NE(sampledata::check_font_palette(dark, font), "");
    Bytes lit_zero = palette;
    lit_zero[2] = 1;
    EXPECT_NE(sampledata::check_font_palette(lit_zero, font), "");
    Bytes too_bright = palette;
    // Byte 700 is the green level of colour 233. The font does not use that colour, but the range
    // holds for the whole palette.
    too_bright[700] = 64;
    EXPECT_NE(sampledata::check_font_palette(too_bright, font), "");
    EXPECT_NE(sampledata::check_font_palette(Bytes(767, 0), font), "");
}

}  // namespace
