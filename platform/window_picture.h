// The picture the window shows: a frame's colours, and what changed from one picture to
// the next.
#pragma once

#include <vector>

#include "platform/frame.h"
#include "platform/window_scaler.h"

namespace pc {

// The frame's colour numbers through its DAC, as opaque 32-bit pixels.
void to_rgb(const Frame& frame, RgbPicture& picture);

// Where `now` differs from `before`, as rectangles: changes in a row a few pixels apart
// share one, and a rectangle grows down while the next row has changes that overlap it.
// The whole picture when the sizes differ.
std::vector<Rect> changed_areas(const RgbPicture& now, const RgbPicture& before);

}  // namespace pc
