// Degrees to radians, rounding, random numbers and the clock-tick delay.
#include <cmath>

#include "vgakit/vgakit.h"

namespace vgakit {

std::int16_t round(float x) {
    const double shifted = x < 0 ? double(x) - 0.5 : double(x) + 0.5;  // exact in double
    const double whole = std::trunc(shifted);
    // Out of range (and NaN) gives -32768, the integer the FPU stores for an invalid value.
    if (!(whole >= -32768.0 && whole <= 32767.0)) return INT16_MIN;
    return std::int16_t(whole);
}

#if VGAKIT_WHOLE_UNIT
float rad(float theta) { return theta * 3.14159f / 180.0f; }
#endif

#if VGAKIT_HAS_TIMING

void randomize1() { pc::srand(std::uint16_t(pc::time_seconds())); }

std::int16_t random1(std::int16_t x) {
    const std::int32_t r = pc::rand();
    return std::int16_t(r * x / 32768);
}

void delay1(std::int16_t wait) {
    const std::int32_t goal = std::int32_t(pc::ticks() + std::uint32_t(std::int32_t(wait)));
    while (std::int32_t(pc::ticks()) < goal) {}
}

#endif

}  // namespace vgakit
