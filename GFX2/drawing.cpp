// Pixels, lines and horizontal runs.
#include "GFX2/GFX2.h"

namespace GFX2 {

namespace {
// Forms Y * 320 + X as Y * 256 + Y * 64 + X, so (10, 2) gives 512 + 128 + 10 = 650. The cast drops
// the carry: row 205 at X = 0 is 65600, which becomes 64.
std::uint16_t offset(std::uint16_t X, std::uint16_t Y) {
    return std::uint16_t((Y << 8) + (Y << 6) + X);
}
}  // namespace

void Putpixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col, std::uint16_t Where) {
    pc::poke(Where, offset(X, Y), Col);
}

void PutpixelVGA(std::uint16_t X, std::uint16_t Y, std::uint8_t Col) {
    Putpixel(X, Y, Col, pc::kVideoSegment);
}

void Line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::int16_t col,
          std::uint16_t Where) {
    const std::int16_t u = std::int16_t(c - a);
    const std::int16_t v = std::int16_t(d - b);
    const std::int16_t d1x = sgn(u);
    const std::int16_t d1y = sgn(v);
    std::int16_t d2x = 0, d2y = 0, m, n;
    // The longer axis sets the step count m and the shorter one n. A step moves either diagonally
    // by d1x, d1y or along the longer axis alone by d2x, d2y.
    if (abso(u) > abso(v)) {
        d2x = sgn(u);
        m = abso(u);
        n = abso(v);
    } else {
        d2y = sgn(v);
        m = abso(v);
        n = abso(u);
    }
    // Starting s at half of m centres the diagonal steps. From (0, 0) to (4, 2), s starts at 2 and
    // the pixels are (0,0), (1,1), (2,1), (3,2), (4,2).
    std::int16_t s = std::int16_t(m >> 1);
    for (int i = 0; i <= m; ++i) {
        Putpixel(std::uint16_t(a), std::uint16_t(b), std::uint8_t(col), Where);
        s = std::int16_t(s + n);
        if (s >= m) {
            s = std::int16_t(s - m);
            a = std::int16_t(a + d1x);
            b = std::int16_t(b + d1y);
        } else {
            a = std::int16_t(a + d2x);
            b = std::int16_t(b + d2y);
        }
    }
}

void Hline(std::uint16_t X1, std::uint16_t X2, std::uint16_t Y, std::uint8_t Col,
           std::uint16_t Where) {
    std::uint16_t count = std::uint16_t(X2 - X1);
    std::uint16_t off = offset(X1, Y);
    // An odd run stores one byte first, so whole words remain: X1 = 3, X2 = 8 writes byte 3, then
    // two words over 4 .. 7. X2 must not be below X1, because count is unsigned and would wrap.
    if (count & 1) {
        pc::poke(Where, off, Col);
        ++off;
    }
    pc::fill_words(Where, off, std::uint16_t(Col << 8 | Col), count / 2u);
}

}  // namespace GFX2
