// The scroller's files: each is opened once, and the open handle both says that the
// file exists and is the one read from.
#pragma once

#include "platform/pc.h"

namespace fontscroll {

// The file opened for reading in binary mode; null when it cannot be opened.
pc::FileHandle Exist(const char* FileName);
// Reads the font byte by byte into the zero-filled Font, as far as the file reaches
// and no further than the font's size.
void LoadFont(pc::File& file, pc::FarPtr Font);
// Loads up to 768 bytes of R, G, B levels into DAC colours 0 .. 255 as stored;
// levels the file lacks are 0.
void LoadPal(pc::File& file);

}  // namespace fontscroll
