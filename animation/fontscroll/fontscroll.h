// fontscroll: a message scrolled through a 16-row band across the middle of the screen,
// one column per retrace, in a 16x16 colour font read from MOSSBANK.FNT, under the
// colours of PALLETTE.COL. The program carries its own small primitives.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace fontscroll {

// --- The font: 62 glyphs for the codes 32 .. 93, each 16 columns of 16 rows, stored
// column by column.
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

extern pc::FarPtr Font;  // taken by Setup, given back by main
inline const pc::FarPtr vga = pc::kVideo;

// --- Primitives, as the units' operations of these names
void SetMCGA();
void SetText();
void WaitRetrace();
void Pal(unsigned char ColorNo, unsigned char R, unsigned char G, unsigned char B);
void Putpixel(int x, int y, unsigned char Col, pc::FarPtr Where);

// --- Files: each is opened once, and the open handle both says that the file exists and
// is the one read from.
// The file opened for reading in binary mode; null when it cannot be opened.
pc::FileHandle Exist(const char* FileName);
// Reads the font byte by byte into the zero-filled Font, as far as the file reaches
// and no further than the font's size.
void LoadFont(pc::File& file);
// Loads up to 768 bytes of R, G, B levels into DAC colours 0 .. 255 as stored;
// levels the file lacks are 0.
void LoadPal(pc::File& file);

// --- The program
// The font (from the file, or stripes), the messages, mode 13h and the file's colours.
// Without memory for the font: text mode, a message, exit code 1.
void Setup();
// The first SizeMsg characters of Msg scrolled once through the band.
void ScrollMsg(const char* Msg, int SizeMsg);

}  // namespace fontscroll
