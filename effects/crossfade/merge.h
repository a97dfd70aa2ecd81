// Two pictures merged into one: each pixel of the merged picture holds a colour pair,
// whose colour in the first picture is in `source` and in the second in `dest`. Shown
// under `source` it looks like the first picture, under `dest` like the second.
#pragma once

#include "vgakit/vgakit.h"

namespace crossfade {

extern vgakit::RGB source[256];  // pair k's colour in the first picture
extern vgakit::RGB dest[256];    // pair k's colour in the second picture

// Reads the 768-byte palette of a CEL file into Palette; a short file fills only its
// front. A file that cannot be opened ends the program with code 1.
void loadcelpal(const char* FileName, vgakit::RGB* Palette);

// Both halves black.
void Init();

// Merges the first picture (in Virtual, colours Pal1) with the second (on the display,
// colours Pal2) into Virtual2. Pairs are numbered from 1 in the order first met, column
// by column; pixels of colour number 0 in both pictures are skipped, and pixels black in
// both palettes take pair 0. More than 255 pairs end the program with code 1.
void Merge(const vgakit::RGB* Pal1, const vgakit::RGB* Pal2);

// All 256 DAC entries black, one Pal call an entry.
void AllBlack();

// Writes a palette into DAC entries 0..255, one Pal call an entry, without a retrace wait.
void ShowPalette(const vgakit::RGB* palette);

}  // namespace crossfade
