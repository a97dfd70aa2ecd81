// I/O ports of the emulated PC: the VGA adapter's registers and the DAC.
#pragma once

#include <cstdint>

namespace pc {

void outp(std::uint16_t port, std::uint8_t value);
// Low byte to port, high byte to port + 1 (an index/data pair in one access).
void outpw(std::uint16_t port, std::uint16_t value);
std::uint8_t inp(std::uint16_t port);

// Interrupts are not emulated: masking them is a no-op kept for the programs' sake.
inline void disable_interrupts() {}
inline void enable_interrupts() {}

}  // namespace pc
