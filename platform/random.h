// The run-time random generator: 0 .. 32767, 16-bit seed, the same sequence when
// never seeded (seed 1). state = state * 1103515245 + 12345 (mod 2^32); the result
// is bits 16 .. 30 of the new state.
#pragma once

#include <cstdint>

namespace pc {

inline constexpr int kRandMax = 32767;
void srand(std::uint16_t seed);
int rand();

}  // namespace pc
