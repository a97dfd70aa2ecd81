// blockshift: a 50x50 block moved across the top of the screen in three ways, then two
// colour patterns shown in turn until a key.
#pragma once

#include <cstdint>

namespace blockshift {

// The three passes: on the display with a clear after each step, through the virtual
// screen, and through the virtual screen at one step a retrace (steps of incr).
void BlockMove(std::int16_t incr);
// A 101x101 square coloured by column, then by row, each copied to the display.
void PatternDraw();
// BIOS keyboard test: non-zero when a key is waiting.
int keytest();

}  // namespace blockshift
