// What changed from one frame the window shows to the next.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/frame.h"
#include "platform/window_scaler.h"

namespace pc {

// Where `now` differs from `before` in colour numbers, as rectangles: changes in a row a
// few pixels apart share one, and a rectangle grows down while the next row has changes
// that overlap it and are about as wide. The whole frame when the sizes or the DACs differ.
std::vector<Rect> changed_areas(const Frame& now, const Frame& before);

// The areas where a picture of width x height colour numbers with its DAC differs from
// `shown`, which then holds it: only those areas are copied into it.
std::vector<Rect> take_picture(Frame& shown, const std::uint8_t* pixels, int width, int height,
                               const std::array<std::uint8_t, 768>& dac);

}  // namespace pc
