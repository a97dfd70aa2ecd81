// The star palette and the band of 50 rows at the top of the screen.
#include "effects/starfield/starfield.h"
#include "vgakit/vgakit.h"

namespace starfield {

namespace {

constinit vgakit::StaticScreen band;  // a static block; the band uses its first 16000 bytes

}  // namespace

pc::FarPtr logoptr() { return band; }

std::uint8_t logo(int y, int x) {
    return pc::peek(band.segment(), std::uint16_t(y * kBandColumns + x));
}

void SetStarPalette() {
    for (int i = 0; i < 32; ++i)
        vgakit::Pal(std::uint8_t(32 + i), std::uint8_t(i + 10), std::uint8_t(i + 10),
                    std::uint8_t(i + 30));
    vgakit::Pal(247, 20, 20, 20);
    vgakit::Pal(136, 30, 0, 0);
    vgakit::Pal(101, 40, 0, 0);
    vgakit::Pal(19, 60, 0, 0);
}

void DrawBand() {
    for (int x = 0; x < kBandColumns; ++x)
        for (int y = 0; y < kBandRows; ++y)
            vgakit::PutPixel(std::int16_t(x), std::int16_t(y), logo(y, x), pc::kVideoSegment);
}

}  // namespace starfield
