// ringtrail's parts: the ring, its palette, its drawing and bounce, and the frame loop.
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

constinit std::int16_t ringx = 0, ringy = 0;
constinit std::int16_t xdir = 0, ydir = 0;
constinit std::int16_t ringcol = 0;
constinit vgakit::RGB ringpal[256] = {};

namespace {

struct Band {
    bool r, g, b;  // channels that take the rising level
};

// Entries 30 .. 209, thirty a band: green, blue, grey, yellow, cyan, magenta.
constexpr Band kBands[6] = {{false, true, false}, {false, false, true}, {true, true, true},
                            {true, true, false},  {false, true, true},  {true, false, true}};

// BIOS keyboard test: true when a key is waiting.
bool keywaiting() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return !r.zero_flag;
}

}  // namespace

void makepal() {
    for (int i = 0; i < 30; ++i) {
        ringpal[i][0] = std::uint8_t(2 * i);
        ringpal[i][1] = 0;
        ringpal[i][2] = 0;
    }
    // Levels past 63 are kept: the DAC shows them modulo 64.
    for (int i = 30; i < kColours; ++i) {
        const std::uint8_t v = std::uint8_t(2 * i - 30);
        const Band& band = kBands[(i - 30) / 30];
        ringpal[i][0] = band.r ? v : 0;
        ringpal[i][1] = band.g ? v : 0;
        ringpal[i][2] = band.b ? v : 0;
    }
}

void drawring() {
    for (std::int16_t x = 0; x < kRingSize; ++x)
        for (std::int16_t y = 0; y < kRingSize; ++y)
            if (ring[y][x] == 1)
                vgakit::PutPixel(std::int16_t(ringx + x), std::int16_t(ringy + y),
                                 std::uint8_t(ringcol), pc::kVideoSegment);
}

void movering() {
    ringcol = std::int16_t(ringcol % kColours + 1);

    if (xdir != 0) ringx += 4;
    else ringx -= 3;
    if (ydir != 0) ringy += 3;
    else ringy -= 2;

    if (ringx > 250) xdir = 0;
    if (ringy > 150) ydir = 0;
    if (ringx < 10) xdir = 1;
    if (ringy < 10) ydir = 1;
}

void play() {
    ringx = 100;
    ringy = 100;
    ringcol = 1;
    makepal();

    // One frame a retrace: rotatepal waits for it.
    while (!keywaiting()) {
        drawring();
        vgakit::rotatepal(ringpal, 1, kColours);
        movering();
    }

    vgakit::FadeDown();
    pc::getch();  // the key that ended the loop
}

}  // namespace ringtrail
