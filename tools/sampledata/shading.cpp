/*
 * Turns continuous values into dithered palette indices, noise and blended colours. Ramp picking
 * adds a position-dependent threshold before rounding down, so neighbouring pixels mix two
 * entries. Equal arguments, or an equal seed and call order, give equal results.
 */
#include "tools/sampledata/shading.h"

#include <algorithm>
#include <cmath>

namespace sampledata {

double dither_threshold(int x, int y) {
    static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

std::uint8_t pick_from_ramp(const std::vector<std::uint8_t>& ramp, double t, int x, int y) {
    // The ramp must not be empty: last would be -1 and the clamp bounds reversed.
    const int last = int(ramp.size()) - 1;
    // With t = 2.25 in a longer ramp, the 4 of 16 cells whose threshold is at least 0.75 give
    // entry 3, the rest entry 2.
    const int i = int(std::floor(std::clamp(t, 0.0, double(last)) + dither_threshold(x, y)));
    return ramp[std::size_t(std::clamp(i, 0, last))];
}

namespace {

double lattice_value(int x, int y) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

double noise_octave(double x, double y) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double u = fade(x - fx), v = fade(y - fy);
    const double top = lattice_value(ix, iy) * (1 - u) + lattice_value(ix + 1, iy) * u;
    const double bottom = lattice_value(ix, iy + 1) * (1 - u) + lattice_value(ix + 1, iy + 1) * u;
    return top * (1 - v) + bottom * v;
}

}  // namespace

double smooth_noise(double x, double y, int octaves) {
    double sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * noise_octave(x, y);
        total += weight;
        weight *= 0.5;
        x = x * 2 + 17.3;
        y = y * 2 + 9.1;
    }
    // Dividing by the summed weights keeps the range of one octave; octaves must be at least 1, or
    // this is 0 / 0.
    return sum / total;
}

std::uint32_t NumberSequence::next_below(std::uint32_t n) {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits of the state are scaled to 0..n - 1 without a modulo; n = 0 gives 0.
    return std::uint32_t((std::uint64_t(state_ >> 8) * n) >> 24);
}

Rgb blend(Rgb a, Rgb b, double t) {
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        return std::uint8_t(std::lround(p + (q - p) * std::clamp(t, 0.0, 1.0)));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

}  // namespace sampledata
