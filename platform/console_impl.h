// The console's character output, shared by the DOS console calls and the BIOS teletype.
#pragma once

#include <cstdint>

namespace pc::detail {

// Writes one character at the cursor of the current screen, as the BIOS teletype does:
// CR to column 0, LF one row down (scrolling at the bottom), BS one column back, BEL
// ignored, TAB to the next multiple of 8, anything else drawn and the cursor advanced.
void teletype(std::uint8_t ch);
// Cursor of the current screen (text: 80x25; mode 13h: 40x25 cells of 8x8).
void set_cursor(int column, int row);
void home_cursor();

}  // namespace pc::detail
