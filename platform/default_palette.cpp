// The BIOS default colours. Mode 13h: the 16 text colours, 16 greys, nine groups of 24
// hues (three intensities by three saturations) and 8 black. Mode 03h: the 64 colours of
// the EGA-compatible set, each level bit pair giving 0, 21, 42 or 63.
#include <array>
#include <cstdint>

#include "platform/vga.h"

namespace pc {

namespace {

using Palette = std::array<std::uint8_t, 768>;

// One turn of 24 hues from blue through magenta, red, yellow, green and cyan, with the
// five levels lo .. hi of a group.
void hue_group(Palette& p, int first, std::array<std::uint8_t, 5> levels) {
    const std::uint8_t lo = levels[0], hi = levels[4];
    auto up = [&](int i) { return levels[std::size_t(i)]; };        // lo .. hi
    auto down = [&](int i) { return levels[std::size_t(4 - i)]; };  // hi .. lo
    for (int h = 0; h < 24; ++h) {
        int step = h % 4;  // position within one sixth of the turn
        std::uint8_t r, g, b;
        switch (h / 4) {
        case 0: r = up(step); g = lo; b = hi; break;     // blue -> magenta
        case 1: r = hi; g = lo; b = down(step); break;   // magenta -> red
        case 2: r = hi; g = up(step); b = lo; break;     // red -> yellow
        case 3: r = down(step); g = hi; b = lo; break;   // yellow -> green
        case 4: r = lo; g = hi; b = up(step); break;     // green -> cyan
        default: r = lo; g = down(step); b = hi; break;  // cyan -> blue
        }
        std::size_t e = std::size_t(first + h) * 3;
        p[e] = r; p[e + 1] = g; p[e + 2] = b;
    }
}

Palette make_mode13() {
    Palette p{};
    static constexpr std::uint8_t text[16][3] = {
        {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
        {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
        {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) p[std::size_t(i * 3 + c)] = text[i][c];
    static constexpr std::uint8_t greys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                               28, 32, 36, 40, 45, 50, 56, 63};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) p[std::size_t((16 + i) * 3 + c)] = greys[i];
    static constexpr std::array<std::uint8_t, 5> groups[9] = {
        {0, 16, 31, 47, 63},  {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
        {0, 7, 14, 21, 28},   {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
        {0, 4, 8, 12, 16},    {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
    for (int g = 0; g < 9; ++g) hue_group(p, 32 + 24 * g, groups[g]);
    return p;  // 248 .. 255 stay black
}

Palette make_text() {
    Palette p{};
    for (int i = 0; i < 64; ++i) {
        auto level = [i](int high_bit, int low_bit) {
            return std::uint8_t(42 * ((i >> high_bit) & 1) + 21 * ((i >> low_bit) & 1));
        };
        p[std::size_t(i * 3)] = level(2, 5);
        p[std::size_t(i * 3 + 1)] = level(1, 4);
        p[std::size_t(i * 3 + 2)] = level(0, 3);
    }
    return p;
}

}  // namespace

const std::array<std::uint8_t, 768>& default_palette_mode13() {
    static const Palette p = make_mode13();
    return p;
}

const std::array<std::uint8_t, 768>& default_palette_text() {
    static const Palette p = make_text();
    return p;
}

}  // namespace pc
