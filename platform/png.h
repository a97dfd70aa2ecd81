// Indexed PNG output for captured frames.
#pragma once

#include <string>

#include "platform/frame.h"

namespace pc {

// Writes the frame as an 8-bit indexed PNG: pixel values are the frame's colour numbers,
// the palette its DAC in 8-bit levels (dac_to_8bit). False when the file can't be written.
bool write_indexed_png(const std::string& path, const Frame& frame);

}  // namespace pc
