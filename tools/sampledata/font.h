// The scroller's colour font and the palette that colours it.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sampledata/picture.h"

namespace sampledata {

constexpr int kGlyphCount = 62;  // codes 32..93
constexpr int kGlyphSize = 16;
constexpr int kGlyphBytes = kGlyphSize * kGlyphSize;

// Glyph k draws code 32 + k; byte 16·column + row of a glyph is its colour, 0 the background.
std::vector<std::uint8_t> make_font();

// 256 colours: the font's vertical gradient, its top highlight and its shadow.
Palette make_font_palette();

}  // namespace sampledata
