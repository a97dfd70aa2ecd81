// What the tiled logo should look like, worked out from its drawing, and the unchained
// screen as the planes hold it.
#pragma once

#include <cstdint>

#include "animation/panlogo/logo_art.h"
#include "platform/machine.h"

namespace panlogo_test {

inline constexpr int kLineWidth = 640;  // pixels in a line of the unchained screen
inline constexpr int kLines = 409;      // whole lines in a 64 KB plane

// The logo drawn at (left, top), at pixel (x, y): the logo row's colour where the
// drawing is set, 0 elsewhere.
inline std::uint8_t logo_colour(int left, int top, int x, int y) {
    const int column = x - left - 1, row = y - top;
    if (column < 0 || column >= kLogoWidth || row < 0 || row >= kLogoHeight) return 0;
    return kLogoArt[std::size_t(row)][std::size_t(column)] == '#' ? std::uint8_t(row) : 0;
}

// The 24 tiles: 4 across, 160 pixels apart, and 6 down, 66 lines apart.
inline std::uint8_t tiled_colour(int x, int y) {
    const int i = x / 160, j = y / 66;
    return j < 6 ? logo_colour(i * 160, j * 66, x, y) : 0;
}

inline std::uint8_t screen_pixel(int x, int y) {
    return pc::vga().plane(x % 4, std::uint16_t(y * 160 + x / 4));
}

}  // namespace panlogo_test
