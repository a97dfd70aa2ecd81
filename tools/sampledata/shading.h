// Helpers for few-colour procedural art: ordered dithering along a colour ramp,
// smooth noise, a seeded number sequence and colour blends.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sampledata/picture.h"

namespace sampledata {

// Threshold of the 4×4 ordered-dither matrix at (x, y), in (0, 1).
double dither_threshold(int x, int y);

// The ramp entry for position t (0 = first entry, ramp.size() - 1 = last), dithered at
// (x, y) between the two nearest entries.
std::uint8_t pick_from_ramp(const std::vector<std::uint8_t>& ramp, double t, int x, int y);

// Smooth value noise in [0, 1), several octaves, for the same arguments always the same.
double smooth_noise(double x, double y, int octaves);

// A seeded sequence of pseudo-random numbers, the same on every run.
class NumberSequence {
public:
    explicit NumberSequence(std::uint32_t seed) : state_(seed) {}
    std::uint32_t next_below(std::uint32_t n);

private:
    std::uint32_t state_;
};

// Linear blend of two colours, t from 0 (a) to 1 (b).
Rgb blend(Rgb a, Rgb b, double t);

}  // namespace sampledata
