// BIOS services: int 10h (video) and int 16h (keyboard).
//   int 10h AH=00h set mode (AL = 13h or 03h), AH=02h set cursor (DH row, DL column),
//           AH=0Ch write pixel (AL colour, CX x, DX y; page in BH ignored),
//           AH=0Eh teletype output (AL character).
//   int 16h AH=00h read key (AL ASCII, AH scan code), AH=01h test for a key
//           (zero_flag set when none is waiting; AX holds the key when one is).
#pragma once

#include <cstdint>

namespace pc {

struct Regs {
    std::uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
    bool zero_flag = false;

    std::uint8_t al() const { return std::uint8_t(ax); }
    std::uint8_t ah() const { return std::uint8_t(ax >> 8); }
};

void int86(std::uint8_t number, Regs& regs);

}  // namespace pc
