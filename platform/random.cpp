/*
 * Linear congruential generator whose one shared state advances with each rand call.
 */
#include "platform/random.h"

namespace pc {

namespace {
std::uint32_t state = 1;
}  // namespace

void srand(std::uint16_t seed) { state = seed; }

int rand() {
    state = state * 1103515245u + 12345u;
    return int((state >> 16) & 0x7FFF);
}

}  // namespace pc
