// The integer engine's fill: a per-row edge table in 9.7 fixed point and additive spans.
#include <algorithm>
#include <utility>

#include "engine3d/integer_engine.h"
#include "platform/memory.h"

namespace engine3d {

std::int16_t poly1[200][2];
std::int16_t ytopclip, ybotclip;

namespace {
constexpr int kLastRow = 199;
constexpr std::int16_t kEmptyLeft = 32766;
constexpr std::int16_t kEmptyRight = -32767;

// The clip rows can hold any 16-bit value, so the test against 0 and kLastRow also keeps the index
// into poly1 in bounds.
bool fillable(int row) {
    return row >= ytopclip && row <= ybotclip && row >= 0 && row <= kLastRow;
}
}  // namespace

void drawpoly1(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::int16_t x3, std::int16_t y3, std::int16_t x4, std::int16_t y4,
               std::uint8_t color, std::uint16_t where) {
    // Left starts above every column an edge can give and right below, so the first crossing
    // replaces both. A row that no edge touches keeps left > right and draws nothing.
    for (auto& row : poly1) {
        row[0] = kEmptyLeft;
        row[1] = kEmptyRight;
    }
    int miny = std::min({y1, y2, y3, y4});
    int maxy = std::max({y1, y2, y3, y4});
    miny = std::max({miny, int(ytopclip), 0});
    maxy = std::min({maxy, int(ybotclip), kLastRow});
    if (miny > maxy) return;
    doside(x1, y1, x2, y2);
    doside(x2, y2, x3, y3);
    doside(x3, y3, x4, y4);
    doside(x4, y4, x1, y1);
    for (int y = miny; y <= maxy; ++y) Hline2(poly1[y][0], poly1[y][1], std::int16_t(y), color, where);
}

void doside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    // A level edge would divide by zero below; its two corners are also ends of the neighbouring
    // edges.
    if (y1 == y2) return;
    if (y2 < y1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // From (10, 0) to (13, 2), xinc is 3 * 128 / 2 = 192 and x runs 1280, 1472, 1664, giving
    // columns 10, 11, 13.
    const std::int32_t xinc = (std::int32_t(x2) - x1) * 128 / (std::int32_t(y2) - y1);
    std::int16_t x = std::int16_t(x1 * 128);  // 9.7: columns -256 .. 255 are exact
    for (int r = y1; r <= y2; ++r) {
        if (fillable(r)) {
            const std::int16_t c = std::int16_t(x >> 7);
            if (c < poly1[r][0]) poly1[r][0] = c;
            if (c > poly1[r][1]) poly1[r][1] = c;
        }
        // Stepped on clipped rows too, so that x is right where the edge enters the clip rows.
        x = std::int16_t(x + xinc);
    }
}

void Hline2(std::int16_t x1, std::int16_t x2, std::int16_t y, std::uint8_t col,
            std::uint16_t where) {
    if (x1 < x2) pc::add(where, std::uint16_t(y * 320 + x1), col, std::uint32_t(x2 - x1));
}

}  // namespace engine3d
