/*
 * Paints the logo band in layers, each over the one before: bars along both edges, scattered
 * specks, then the large letters with their outline and shadow. The colour numbers drawn stay
 * clear of 32 to 63, which check_logo rejects.
 */
#include "tools/sampledata/bitmap.h"
#include "tools/sampledata/pictures.h"
#include "tools/sampledata/shading.h"

namespace sampledata {

namespace {

constexpr int kBandRows = 50;

// Colours the starfield sets itself (it keeps the rest of the default colours but 32..63).
constexpr std::uint8_t kBrightRed = 19, kRed = 101, kDarkRed = 136, kShadowGrey = 247;

// How the logo's colours show under the starfield: the default greys 16..31, the four
// colours the starfield sets, black.
void set_band_colours(Picture& p) {
    static constexpr std::uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i) set_colour(p.palette, 16 + i, {kGreys[i], kGreys[i], kGreys[i]});
    // Colour 19 lies in the grey range filled above, so this must follow the loop. The grey ramps
    // in chrome step from 18 to 20 for the same reason.
    set_colour(p.palette, kBrightRed, {60, 0, 0});
    set_colour(p.palette, kRed, {40, 0, 0});
    set_colour(p.palette, kDarkRed, {30, 0, 0});
    set_colour(p.palette, kShadowGrey, {20, 20, 20});
}

// Also true on a letter pixel itself. Any coordinates will do, since points outside the bitmap
// read as not set.
bool near_letter(const Bitmap& letters, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (letters.at(x + dx, y + dy)) return true;
    return false;
}

// Chrome: bright sky above a dark horizon line through the middle of the letters.
std::uint8_t chrome(int row, int height, int x, int y) {
    // For 28 rows, rows 0 to 13 run through the first ramp from 0 to 7 and rows 14 to 27 through
    // the second. A height below 4 would divide by zero.
    const int half = height / 2;
    if (row < half) return pick_from_ramp({31, 30, 29, 28, 27, 26, 25, 24}, 7.0 * row / (half - 1), x, y);
    return pick_from_ramp({18, 20, 21, 22, 23, 24, 25, 26}, 7.0 * (row - half) / (height - half - 1), x, y);
}

void draw_bars(Picture& p) {
    static constexpr std::uint8_t kBar[] = {kDarkRed, kRed, kBrightRed, kRed, kDarkRed};
    for (int i = 0; i < 5; ++i) {
        for (int x = 0; x < kWidth; ++x) {
            p.at(x, i) = kBar[i];
            p.at(x, kBandRows - 5 + i) = kBar[i];
        }
    }
    for (int x = 0; x < kWidth; ++x) p.at(x, 5) = p.at(x, kBandRows - 6) = kShadowGrey;
}

}  // namespace

Picture make_logo_band() {
    Picture p(kBandRows);
    set_band_colours(p);
    draw_bars(p);
    NumberSequence seq(1993);
    for (int i = 0; i < 70; ++i) {
        // Rows 7 to 42, clear of the bars and their grey lines.
        const int x = int(seq.next_below(kWidth)), y = 7 + int(seq.next_below(kBandRows - 14));
        p.at(x, y) = std::uint8_t(20 + seq.next_below(12));
    }

    const Bitmap letters = scale2x(scale2x(text_bitmap("STARFIELD", 1)));
    const int left = (kWidth - letters.width) / 2, top = (kBandRows - letters.height) / 2;
    for (int y = 6; y < kBandRows - 6; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int lx = x - left, ly = y - top;
            // The order decides overlaps: letter over outline, outline over shadow. The shadow is
            // the outlined shape moved 3 right and 3 down.
            if (letters.at(lx, ly)) p.at(x, y) = chrome(ly, letters.height, x, y);
            else if (near_letter(letters, lx, ly)) p.at(x, y) = kBrightRed;
            else if (near_letter(letters, lx - 3, ly - 3)) p.at(x, y) = kDarkRed;
        }
    }
    return p;
}

}  // namespace sampledata
