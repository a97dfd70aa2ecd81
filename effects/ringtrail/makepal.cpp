#include "effects/ringtrail/ringtrail.h"

namespace ringtrail {

constinit vgakit::RGB ringpal[256] = {};

namespace {

struct Band {
    bool r, g, b;  // channels that take the rising level
};

// Entries 30 .. 209, thirty a band: green, blue, grey, yellow, cyan, magenta.
constexpr Band kBands[6] = {{false, true, false}, {false, false, true}, {true, true, true},
                            {true, true, false},  {false, true, true},  {true, false, true}};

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

}  // namespace ringtrail
