// What the cross-fade scenario tests share: CEL pictures of their own or from the sample
// folder, runs of a program in a folder, and the palettes a run sent to the DAC.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace crossfade_test {

using Palette = std::array<std::uint8_t, 768>;

struct Cel {
    Palette palette{};
    std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(64000, 0);

    std::array<std::uint8_t, 3> colour_at(std::size_t pixel) const;
    std::string bytes() const;  // header, palette, pixels
};

// A picture of the sample folder.
Cel sample(const std::string& name);

// A fresh folder holding these pictures.
std::string folder_with(const std::string& tag, const std::vector<std::pair<std::string, Cel>>& pictures);

scenario::Run run_in(const std::string& program, const std::string& dir, const std::string& keys,
                     const std::string& capture_at = {});

struct Burst {
    std::uint64_t frame;  // retraces when it was sent
    Palette palette;
};

// Each whole-palette burst of the run's trace: index 0 to 3C8h, then 768 levels to 3C9h.
std::vector<Burst> dac_bursts(const scenario::Run& r);

// Whether every pixel of the screen, under the palette, shows the picture's colour.
bool looks_like(const std::vector<std::uint8_t>& screen, const Palette& palette, const Cel& picture);

// The bursts of run r cut into fades of `frames` bursts each.
std::vector<std::vector<Burst>> fades(const scenario::Run& r, std::size_t frames = 64);

}  // namespace crossfade_test
