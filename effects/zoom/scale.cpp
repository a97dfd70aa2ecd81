// The 8.8 fixed-point scaler.
#include <algorithm>

#include "effects/zoom/zoom.h"

namespace zoom {

void scale(std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h, std::int16_t origw,
           std::int16_t origh, pc::Segment source, pc::Segment dest) {
    // This also keeps both divisors below, w and rows, above zero.
    if (w < 1 || h < 2) return;
    const std::uint16_t rows = std::uint16_t(h - 1);
    // Multiplying by 64 first and by 4 after the division keeps 320 within 16 bits, at the cost of
    // the two lowest bits: w = 292 gives 70 * 4 = 280, about 1.09 source columns a pixel.
    const std::uint16_t jx =
        std::uint16_t(std::uint16_t(std::uint16_t(origw) * 64u) / std::uint16_t(w) * 4u);
    const std::uint16_t jy = std::uint16_t(std::uint16_t(std::uint16_t(origh) * 64u) / rows * 4u);
    const int lastrow = origh - 1;

    std::uint16_t depth = 0;
    for (std::uint16_t r = 0; r < rows; ++r) {
        depth = std::uint16_t(depth + jy);  // the first row already advances one step
        // With h = 26, 25 steps of 2048 reach row 200, one past the last.
        const int sourcerow = std::min(depth >> 8, lastrow);
        const std::uint16_t temp = std::uint16_t(sourcerow * origw);
        std::uint16_t to = std::uint16_t((y + r) * 320 + x);
        // Needs 32 bits: source columns past 255 overflow 16 in 8.8.
        std::uint32_t column = 0;
        for (std::int16_t c = 0; c < w; ++c) {
            pc::poke(dest, to++, pc::peek(source, std::uint16_t(temp + (column >> 8))));
            column += jx;
        }
    }
}

}  // namespace zoom
