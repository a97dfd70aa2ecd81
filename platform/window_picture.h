// What changed from one frame the window shows to the next.
#pragma once

#include <vector>

#include "platform/frame.h"
#include "platform/window_scaler.h"

namespace pc {

// Where `now` differs from `before` in colour numbers, as rectangles: changes in a row a
// few pixels apart share one, and a rectangle grows down while the next row has changes
// that overlap it and are about as wide. The whole frame when the sizes or the DACs differ.
std::vector<Rect> changed_areas(const Frame& now, const Frame& before);

}  // namespace pc
