// Degrees to radians and the sign.
#include "GFX2/GFX2.h"

namespace GFX2 {

float rad(float theta) { return float(theta * 3.1415927 / 180.0f); }

std::int16_t sgn(std::int16_t a) { return a > 0 ? 1 : a < 0 ? -1 : 0; }

}  // namespace GFX2
