// CEL files: a 32-byte header, the 768-byte palette, then the pixel rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/sampledata/picture.h"

namespace sampledata {

constexpr std::size_t kCelHeaderSize = 32;
constexpr std::size_t kCelPixelOffset = kCelHeaderSize + 768;

std::vector<std::uint8_t> encode_cel(const Picture& picture);

}  // namespace sampledata
