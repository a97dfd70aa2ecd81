// Copies and fills of host bytes for the block operations of the emulated PC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace pc::detail {

// A plain loop rather than memcpy: glibc's memcpy takes `rep movsb` for blocks of this
// size, which is 20 times slower on our machines. Right also when dst lies below an
// overlapping src.
inline void copy_bytes(std::uint8_t* dst, const std::uint8_t* src, std::uint32_t n) {
    const std::size_t whole = n / 8 * 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, src + i, 8);
        std::memcpy(dst + i, &w, 8);
    }
    for (std::size_t i = whole; i < n; ++i) dst[i] = src[i];
}

// Byte j gets `even` for even j, `odd` for odd j.
inline void fill_bytes(std::uint8_t* dst, std::uint32_t n, std::uint8_t even, std::uint8_t odd) {
    if (even == odd) {
        std::memset(dst, even, n);
        return;
    }
    for (std::uint32_t j = 0; j < n; ++j) dst[j] = j & 1 ? odd : even;
}

}  // namespace pc::detail
