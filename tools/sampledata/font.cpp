#include "tools/sampledata/font.h"

#include "tools/sampledata/bitmap.h"
#include "tools/sampledata/shading.h"

namespace sampledata {

namespace {

constexpr std::uint8_t kGradientFirst = 1;  // 1..14, one colour per letter row
constexpr std::uint8_t kShadow = 15;
constexpr std::uint8_t kHighlight = 16;     // the top edge of each stroke
constexpr int kLeft = 2, kTop = 0;          // where the 10×14 letter sits in its glyph

}  // namespace

std::vector<std::uint8_t> make_font() {
    std::vector<std::uint8_t> font(std::size_t(kGlyphCount * kGlyphBytes), 0);
    for (int k = 0; k < kGlyphCount; ++k) {
        const Bitmap letter = scale2x(letter_bitmap(char(32 + k)));
        for (int column = 0; column < kGlyphSize; ++column) {
            for (int row = 0; row < kGlyphSize; ++row) {
                const int x = column - kLeft, y = row - kTop;
                std::uint8_t c = 0;
                if (letter.at(x, y)) c = letter.at(x, y - 1) ? std::uint8_t(kGradientFirst + y) : kHighlight;
                else if (letter.at(x - 1, y - 1) || letter.at(x - 2, y - 2)) c = kShadow;
                font[std::size_t(k * kGlyphBytes + column * kGlyphSize + row)] = c;
            }
        }
    }
    return font;
}

Palette make_font_palette() {
    Palette colours{};
    // Gold at the top through orange and red to violet at the bottom.
    static constexpr Rgb kStops[4] = {{63, 60, 22}, {63, 34, 4}, {58, 6, 14}, {36, 4, 44}};
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0 * 3.0;
        const int stop = t >= 3.0 ? 2 : int(t);
        set_colour(colours, kGradientFirst + i, blend(kStops[stop], kStops[stop + 1], t - stop));
    }
    set_colour(colours, kShadow, {14, 6, 24});
    set_colour(colours, kHighlight, {63, 63, 52});
    return colours;
}

}  // namespace sampledata
