// The spin handlers' palette: colours 1 to 15 from blue to red, (4i+3, 0, 60-4i), then
// colour 100 a light grey (50, 50, 50).
#pragma once

#include <array>

#include "demos3d/common/spin_procedure.h"

namespace demos3d {

inline constexpr std::array<PaletteEntry, 16> kGradientAndGrey = [] {
    std::array<PaletteEntry, 16> entries{};
    for (int i = 1; i <= 15; ++i)
        entries[std::size_t(i - 1)] = {std::uint8_t(i), std::uint8_t(4 * i + 3), 0,
                                       std::uint8_t(60 - 4 * i)};
    entries[15] = {100, 50, 50, 50};
    return entries;
}();

}  // namespace demos3d
