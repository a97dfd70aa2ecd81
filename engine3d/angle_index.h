// Angles index the engines' sine/cosine tables. Callers keep them in 0 .. 359; any
// other value is taken modulo 360 so that it still names an entry.
#pragma once

#include <cstdint>

namespace engine3d {

inline int angle_index(std::int16_t degrees) {
    const int r = degrees % 360;
    return r < 0 ? r + 360 : r;
}

}  // namespace engine3d
