// Layout of the scroller's font: 62 glyphs for the codes 32 .. 93, each 16 columns of
// 16 rows, stored column by column.
#pragma once

#include <cstdint>

namespace fontscroll {

inline constexpr int XSize = 16;
inline constexpr int YSize = 16;
inline constexpr int NumLetters = 62;
inline constexpr int FirstCode = 32;
inline constexpr std::uint32_t kLetterBytes = XSize * YSize;
inline constexpr std::uint32_t kFontBytes = NumLetters * kLetterBytes;

// Offset of byte [column][row] of glyph g in the font.
inline constexpr std::uint32_t GlyphOffset(int g, int column, int row) {
    return std::uint32_t(g) * kLetterBytes + std::uint32_t(column * YSize + row);
}

}  // namespace fontscroll
