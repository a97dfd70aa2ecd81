#include <algorithm>

#include "effects/ringtrail/ringtrail.h"

namespace ringtrail {

namespace {

// An octagon with its corners cut along u + w = 10, less an octagonal hole over rows and
// columns 6 .. 33 with its corners cut along u + w = 19; u and w are the distances to
// the nearer of the top and bottom edges and of the left and right edges.
constexpr bool ring_cell(int x, int y) {
    const int u = std::min(y, kRingSize - 1 - y);
    const int w = std::min(x, kRingSize - 1 - x);
    const bool hole = u >= 6 && w >= 6 && u + w >= 19;
    return u + w >= 10 && !hole;
}

constexpr RingTable make_ring() {
    RingTable t{};
    for (int y = 0; y < kRingSize; ++y)
        for (int x = 0; x < kRingSize; ++x) t[y][x] = ring_cell(x, y) ? 1 : 0;
    return t;
}

constexpr int cell_count(const RingTable& t) {
    int n = 0;
    for (const auto& row : t)
        for (std::uint8_t c : row) n += c;
    return n;
}

}  // namespace

extern constexpr RingTable ring = make_ring();
static_assert(cell_count(ring) == 708);

void drawring() {
    for (std::int16_t x = 0; x < kRingSize; ++x)
        for (std::int16_t y = 0; y < kRingSize; ++y)
            if (ring[y][x] == 1)
                vgakit::PutPixel(std::int16_t(ringx + x), std::int16_t(ringy + y),
                                 std::uint8_t(ringcol), pc::kVideoSegment);
}

}  // namespace ringtrail
