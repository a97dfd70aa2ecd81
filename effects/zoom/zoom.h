// The picture zoom of zoompic and zoomtrail: from.cel in the first virtual screen, drawn
// scaled and centred into the second, which is shown after each retrace start.
#pragma once

#include <cstdint>

#include "platform/pc.h"
#include "vgakit/vgakit.h"

namespace zoom {

// Reads the 256 palette entries of a CEL file (from byte 32) into palette; entries the
// file is too short for are 0. A file that cannot be opened ends the program with code 1.
void loadcelpal(const char* fname, vgakit::RGB* palette);

// The picture and its palette; its colour-0 pixels take the pattern (x + y) mod 256.
void init();

// Draws the origw x origh picture at source:0 scaled to w columns and h - 1 rows with its
// top-left corner at (x, y) of dest:0, both 320 bytes a row; 8.8 fixed point, no clipping.
// A size of no columns (w < 1) or no rows (h < 2) draws nothing.
void scale(std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, std::int16_t origw,
           std::int16_t origh, pc::Segment source, pc::Segment dest);

// Whether the frame is cleared before each picture (zoompic) or keeps the larger
// frames around a shrinking picture (zoomtrail).
enum class Frame { cleared, kept };

// Cycles of 200 frames, growing then shrinking, until a key ends a cycle.
void play(Frame frame);

}  // namespace zoom
