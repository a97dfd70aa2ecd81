// The picture the window shows: a frame's colours, and what changed from one picture to
// the next.
#pragma once

#include <vector>

#include "platform/frame.h"
#include "platform/window_scaler.h"

namespace pc {

// The frame's colour numbers through its DAC, as opaque 32-bit pixels.
void to_rgb(const Frame& frame, RgbPicture& picture);

// Where `now` differs from `before`: for each run of changed rows, those rows and the
// columns from the first to the last changed one. The whole picture when the sizes differ.
std::vector<Rect> changed_areas(const RgbPicture& now, const RgbPicture& before);

}  // namespace pc
