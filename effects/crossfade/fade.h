// The fade between the two halves of the pair table: only the DAC changes.
#pragma once

#include <cstdint>

#include "effects/crossfade/merge.h"

namespace crossfade {

// The direction of the next fade: 1 from source to dest, 0 from dest to source.
extern int dir;

// The wait after each frame of a fade, in the program's unit (milliseconds or ticks).
using FrameWait = void (*)(std::int16_t del);

// Writes the start half into the DAC, then shows farin + 1 frames, each after a retrace
// and followed by wait(del), every level moving one step toward the other half between
// frames.
void Crossfade(std::int16_t direction, std::int16_t del, std::int16_t farin, FrameWait wait);

}  // namespace crossfade
