// A mode-13h picture: rows of 320 colour numbers and the 256 colours they name.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace sampledata {

constexpr int kWidth = 320;
constexpr int kFullRows = 200;

using Palette = std::array<std::uint8_t, 768>;  // R, G, B per colour, levels 0..63

struct Rgb {
    std::uint8_t r, g, b;
};

inline void set_colour(Palette& palette, int index, Rgb c) {
    palette[std::size_t(index * 3)] = c.r;
    palette[std::size_t(index * 3 + 1)] = c.g;
    palette[std::size_t(index * 3 + 2)] = c.b;
}

// The picture's colours at 0 .. n-1; the unused entries repeat colours 1 .. n-1, so the
// only black entry is the one the picture itself has.
inline void set_picture_colours(Palette& palette, std::span<const Rgb> colours) {
    const int n = int(colours.size());
    for (int i = 0; i < 256; ++i) set_colour(palette, i, colours[std::size_t(i < n ? i : 1 + (i - 1) % (n - 1))]);
}

struct Picture {
    explicit Picture(int row_count)
        : rows(row_count), pixels(std::size_t(kWidth * row_count), 0), palette{} {}

    std::uint8_t& at(int x, int y) { return pixels[std::size_t(y * kWidth + x)]; }

    int rows;
    std::vector<std::uint8_t> pixels;  // top row first, each row left to right
    Palette palette;
};

}  // namespace sampledata
