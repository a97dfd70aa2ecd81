// The logo coded as run lengths, the table Putpic reads. Pixel p (from 1) lies in logo
// row p / 155, and within a row the pixels run from the right end to the left. Runs
// alternate off and on, starting with an off run; a run over 255 is split by a run of
// length 0, and the table is padded with zeros.
#pragma once

#include <array>
#include <cstddef>

#include "animation/panlogo/logo_art.h"

namespace panlogo {

inline constexpr std::size_t kRunCount = 897;
using RunTable = std::array<unsigned char, kRunCount>;

namespace coding {

inline constexpr int kPixels = kLogoWidth * kLogoHeight;  // p runs below this

constexpr bool art_is_well_formed() {
    for (std::string_view row : kLogoArt) {
        if (row.size() != std::size_t(kLogoWidth)) return false;
        for (char c : row)
            if (c != '#' && c != '.') return false;
    }
    return kLogoArt[0].find('#') == std::string_view::npos;
}

constexpr bool pixel_set(int p) {
    return kLogoArt[std::size_t(p / kLogoWidth)][std::size_t(kLogoWidth - 1 - p % kLogoWidth)] == '#';
}

// A drawing that needs more than kRunCount runs does not compile (at() throws).
constexpr RunTable encode() {
    RunTable runs{};
    std::size_t count = 0;
    auto emit = [&](int length) {
        for (; length > 255; length -= 255) {
            runs.at(count++) = 255;
            runs.at(count++) = 0;
        }
        runs.at(count++) = static_cast<unsigned char>(length);
    };
    bool on = false;
    int length = 0;
    for (int p = 1; p < kPixels; ++p) {
        if (pixel_set(p) != on) {
            emit(length);
            on = !on;
            length = 0;
        }
        ++length;
    }
    emit(length);
    return runs;
}

constexpr int sum(const RunTable& runs) {
    int total = 0;
    for (unsigned char n : runs) total += n;
    return total;
}

// Reading the table as Putpic does gives back the drawing.
constexpr bool decodes_to_art(const RunTable& runs) {
    int p = 1;
    bool on = false;
    for (unsigned char n : runs) {
        for (int k = 0; k < n; ++k, ++p)
            if (p >= kPixels || pixel_set(p) != on) return false;
        on = !on;
    }
    return p == kPixels;
}

}  // namespace coding

static_assert(coding::art_is_well_formed(), "155 columns of '#'/'.' a row, row 0 empty");

inline constexpr RunTable BIT = coding::encode();

// Every run is 0..255 by its type; the pixels stay within the 62 rows of the logo.
static_assert(coding::sum(BIT) <= coding::kPixels - 1);
static_assert(coding::decodes_to_art(BIT));

}  // namespace panlogo
