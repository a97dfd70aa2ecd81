// The object graphics unit: one heap screen, whole-screen clear and copy, mode
// switches, small number helpers, pixels, lines and runs into a screen segment, and
// the colour class Pal. Screens are named by the segment holding them at offset 0.
#pragma once

#include <cstdint>

#include "platform/memory.h"

namespace GFX2 {

// Heap screen: 64000 zero bytes at offset 0 of a segment of their own. With no
// memory Virscr becomes null and Vaddr 0; the caller reports.
void SetUpVirtual(pc::FarPtr& Virscr, std::uint16_t& Vaddr);
// Gives the screen back; Virscr keeps its value, and a later use of it is a fault.
void ShutDown(pc::FarPtr& Virscr);

void Cls(std::uint8_t Col, std::uint16_t Where);
void Flip(std::uint16_t source, std::uint16_t dest);

void SetMCGA();
void SetText();

float rad(float theta);
std::int16_t sgn(std::int16_t a);
template <typename T>
T abso(T value) {
    return value < 0 ? T(-value) : value;
}

// Offsets are formed in 16 bits: they wrap inside the target's 64 KB block.
void Putpixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col, std::uint16_t Where);
void PutpixelVGA(std::uint16_t X, std::uint16_t Y, std::uint8_t Col);
// From (a, b) to (c, d), both ends set, starting at (a, b); draws with col's low byte.
void Line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::int16_t col,
          std::uint16_t Where);
// Pixels X1 .. X2 - 1 of row Y.
void Hline(std::uint16_t X1, std::uint16_t X2, std::uint16_t Y, std::uint8_t Col,
           std::uint16_t Where);

// One DAC colour, laid out as the DAC holds it.
class Pal {
public:
    std::uint8_t R, G, B;

    Pal();
    // A level of 64 or more is stored as 0.
    void PalSet(std::uint8_t Rset, std::uint8_t Gset, std::uint8_t Bset);
    void PalGet(std::uint8_t Col);
    void PalPut(std::uint8_t Col);
    // Up by one, stopping at 63.
    void PalInc();
    // Down by one, stopping at 0.
    void PalDec();
};

}  // namespace GFX2
