// One scanned-out frame: the colour numbers the adapter sends to the DAC, and the DAC;
// or the same frame in the colours the DAC makes of them.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pc {

struct Frame {
    int width = 320;   // 320x200 in the graphics modes, 720x400 in text mode
    int height = 200;
    std::vector<std::uint8_t> pixels;      // width * height colour numbers, row-major
    std::array<std::uint8_t, 768> dac{};   // 6-bit levels, R G B per colour
};

// The colours: 0xFFRRGGBB (SDL's ARGB8888), row-major; empty until scanned out.
struct RgbFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// 6-bit DAC level to 8-bit: the level's six bits followed by its top two bits,
// so 0 -> 0 and 63 -> 255.
inline std::uint8_t dac_to_8bit(std::uint8_t level) {
    level &= 63;
    return std::uint8_t((level << 2) | (level >> 4));
}

// One DAC entry (R, G, B levels) as an opaque 0xFFRRGGBB pixel.
inline std::uint32_t dac_to_rgb(const std::uint8_t* entry) {
    return 0xFF000000u | std::uint32_t(dac_to_8bit(entry[0])) << 16 |
           std::uint32_t(dac_to_8bit(entry[1])) << 8 | dac_to_8bit(entry[2]);
}

// The colour of each colour number, 0xFFRRGGBB.
using Colours = std::array<std::uint32_t, 256>;

// The colours a DAC makes of the colour numbers.
inline Colours colours_of(const std::array<std::uint8_t, 768>& dac) {
    Colours colour;
    for (std::size_t i = 0; i < colour.size(); ++i) colour[i] = dac_to_rgb(&dac[i * 3]);
    return colour;
}

}  // namespace pc
