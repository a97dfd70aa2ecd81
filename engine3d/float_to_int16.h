// Float to signed 16-bit, truncated toward zero. Out of range, and for NaN, the result
// is -32768, the integer the FPU stores for an invalid value.
#pragma once

#include <cstdint>

namespace engine3d {

inline std::int16_t float_to_int16(float v) {
    if (!(v > -32769.0f && v < 32768.0f)) return INT16_MIN;
    return std::int16_t(v);
}

}  // namespace engine3d
