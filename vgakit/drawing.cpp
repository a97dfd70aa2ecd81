// Pixels, lines and horizontal runs into a screen segment.
#include <cstdlib>
#include <utility>

#include "vgakit/vgakit.h"

namespace vgakit {

namespace {

// y * 320 + x by shifts and adds, in 16 bits.
std::uint16_t pixel_offset(std::int16_t x, std::int16_t y) {
    // Negative coordinates wrap instead of being clipped: (-1, 1) lands at 319, the end of row 0.
    const unsigned ux = std::uint16_t(x), uy = std::uint16_t(y);
    return std::uint16_t((uy << 8) + (uy << 6) + ux);
}

void store_pixel(std::int16_t x, std::int16_t y, std::uint8_t color, pc::Segment where) {
    pc::poke(where, pixel_offset(x, y), color);
}

// The points from (x1, y1) to (x2, y2), both ends included, from the end with the
// smaller major coordinate; dx = dy is x-major and the minor axis steps at d = 0.
template <typename PlotFn>
void step_line(int x1, int y1, int x2, int y2, PlotFn plot) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx >= dy) {
        // Swapping both ends together makes a line cover the same pixels whichever end is given
        // first.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = dy == 0 ? 0 : y2 > y1 ? 1 : -1;
        const int incr1 = 2 * dy, incr2 = 2 * (dy - dx);
        // Doubling keeps d a whole number. From (0, 0) to (4, 2) it starts at 0 and alternates
        // between -4 and 0, giving (1, 1), (2, 1), (3, 2), (4, 2) after the first point.
        int d = 2 * dy - dx;
        int x = x1, y = y1;
        plot(x, y);
        while (x < x2) {
            ++x;
            if (d < 0) {
                d += incr1;
            } else {
                y += yinc;
                d += incr2;
            }
            plot(x, y);
        }
    } else {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int xinc = dx == 0 ? 0 : x2 > x1 ? 1 : -1;
        const int incr1 = 2 * dx, incr2 = 2 * (dx - dy);
        // The same steps with the axes exchanged; here dy > dx, so at least one step follows the
        // first point.
        int d = 2 * dx - dy;
        int x = x1, y = y1;
        plot(x, y);
        while (y < y2) {
            ++y;
            if (d < 0) {
                d += incr1;
            } else {
                x += xinc;
                d += incr2;
            }
            plot(x, y);
        }
    }
}

}  // namespace

#if VGAKIT_WHOLE_UNIT
void PutPixel(std::int16_t X, std::int16_t Y, std::uint8_t Color, pc::Segment Where) {
    store_pixel(X, Y, Color, Where);
}
#else
void PutPixel1(std::int16_t X, std::int16_t Y, std::uint8_t Color, pc::Segment Where) {
    store_pixel(X, Y, Color, Where);
}
#endif

void Line2(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t Color,
           pc::Segment where) {
    step_line(x1, y1, x2, y2,
              [&](int x, int y) { store_pixel(std::int16_t(x), std::int16_t(y), Color, where); });
}

#if VGAKIT_WHOLE_UNIT

void PutPixel2(std::int16_t x, std::int16_t y, std::uint8_t col, pc::Segment where) {
    store_pixel(x, y, col, where);
}

std::uint8_t GetPixel(std::int16_t x, std::int16_t y, pc::Segment where) {
    return pc::peek(where, pixel_offset(x, y));
}

void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t Color) {
    Line2(x1, y1, x2, y2, Color, pc::kVideoSegment);
}

void Funny_Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, pc::Segment where) {
    // Colours run from 50 to 100 and start again, 51 in all. The run begins at the end step_line
    // starts from, which need not be (x1, y1).
    std::uint8_t count = 50;
    step_line(x1, y1, x2, y2, [&](int x, int y) {
        store_pixel(std::int16_t(x), std::int16_t(y), count, where);
        count = count == 100 ? 50 : std::uint8_t(count + 1);
    });
}

void Hline(std::int16_t x1, std::int16_t x2, std::int16_t y, std::uint8_t col, pc::Segment where) {
    // x2 is left out: 10 to 15 writes 5 pixels, 10..14. The count is unsigned, so x2 must not be
    // below x1.
    const std::uint16_t count = std::uint16_t(x2 - x1);
    std::uint16_t off = pixel_offset(x1, y);
    // An odd count writes one byte first, leaving an even number for the word fill: 5 pixels are
    // one byte and two words.
    if (count & 1) pc::poke(where, off++, col);
    pc::fill_words(where, off, std::uint16_t(col << 8 | col), count / 2u);
}

#endif

}  // namespace vgakit
