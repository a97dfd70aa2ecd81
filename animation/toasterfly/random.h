// The run-time generator seeded from the time of day, and numbers below a bound.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace toasterfly {

inline void randomize1() { pc::srand(std::uint16_t(pc::time_seconds())); }

// (r * n) / 32768 in 32 bits: 0 .. n - 1.
inline std::uint16_t random1(std::int32_t n) { return std::uint16_t(std::int32_t(pc::rand()) * n / 32768); }

}  // namespace toasterfly
