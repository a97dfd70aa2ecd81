// Pixels and lines straight on the display.
#include <utility>

#include "primitives/primitive_set/primitive_set.h"

namespace primitive_set {

void Cls(std::uint8_t Col) { pc::fill(vga.seg, vga.off, Col, 64000); }

void Putpixel(std::int16_t x, std::int16_t y, std::uint8_t Col) {
    // An x of 320 lands in column 0 of the next row.
    vga[std::uint16_t(x + y * 320)] = Col;
}

std::int16_t sgn(std::int32_t a) { return a > 0 ? 1 : a < 0 ? -1 : 0; }

std::int16_t round(std::int32_t a) { return std::int16_t(a); }

void Line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::int16_t col) {
    const std::int32_t u = c - a;
    const std::int32_t v = d - b;
    const std::int32_t d1x = sgn(u);
    const std::int32_t d1y = sgn(v);
    std::int32_t d2x = sgn(u);
    std::int32_t d2y = 0;
    std::int32_t m = u < 0 ? -u : u;
    std::int32_t n = v < 0 ? -v : v;
    // From here m is the longer axis, which moves on every step; on a tie both axes always move.
    if (m <= n) {
        d2x = 0;
        d2y = sgn(v);
        std::swap(m, n);
    }
    // s gains n per pixel, and when it reaches m the shorter axis moves too: Line(0, 0, 5, 2)
    // starts at s = 2 and plots (0,0), (1,0), (2,1), (3,1), (4,2). Equal ends give m = 0 and no
    // pixel.
    std::int32_t s = m / 2;
    for (std::int32_t i = 0; i < m; ++i) {
        Putpixel(a, b, std::uint8_t(col));
        s += n;
        if (s >= m) {
            s -= m;
            a = std::int16_t(a + d1x);
            b = std::int16_t(b + d1y);
        } else {
            a = std::int16_t(a + d2x);
            b = std::int16_t(b + d2y);
        }
    }
}

}  // namespace primitive_set
