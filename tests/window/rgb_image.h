// An RGB picture read from a file, for comparing what the window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace window_test {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major
    const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// An 8-bit indexed PNG with its palette applied. Sets error and returns an empty image
// when the file can't be read or isn't such a PNG.
RgbImage read_indexed_png(const std::string& path, std::string& error);

// An X window dump (xwd) of a true colour window, 24 or 32 bits a pixel.
RgbImage read_xwd(const std::string& path, std::string& error);

}  // namespace window_test
