// Bitmap fonts of the emulated adapter, in code page 437 order, one byte a row with
// the leftmost pixel in bit 7. Built from a Debian console font at build time.
#pragma once

#include <cstdint>

namespace pc {

extern const std::uint8_t kFont8x16[256][16];  // text mode, 9x16 cells
extern const std::uint8_t kFont8x8[256][8];    // BIOS characters in mode 13h

}  // namespace pc
