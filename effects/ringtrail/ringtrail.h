// ringtrail: an octagonal ring bounced around the display and never erased, drawn each
// frame in the next of 210 colours while those palette entries turn.
#pragma once

#include <array>
#include <cstdint>

#include "vgakit/vgakit.h"

namespace ringtrail {

inline constexpr int kRingSize = 40;
inline constexpr std::int16_t kColours = 210;

// 1 where the ring has a pixel, [y][x].
using RingTable = std::array<std::array<std::uint8_t, kRingSize>, kRingSize>;
extern const RingTable ring;

extern std::int16_t ringx, ringy;  // screen position of the ring's top left cell
extern std::int16_t xdir, ydir;    // non-zero: right / down
extern std::int16_t ringcol;       // 1 .. 210
extern vgakit::RGB ringpal[256];

// Entries 0 .. 209 of ringpal: seven bands of 30, levels sent to the DAC as they are.
void makepal();
// The ring at (ringx, ringy) in ringcol on the display, over what is there.
void drawring();
// Next colour, then a step of the bounce.
void movering();
// Set-up, then frames until a key, the fade and the key read.
void play();

}  // namespace ringtrail
