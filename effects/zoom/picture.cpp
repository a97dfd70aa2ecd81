// The picture and its palette from from.cel.
#include <cstdio>

#include "effects/zoom/zoom.h"
#include "vgakit/vgakit.h"

namespace zoom {

namespace {

constexpr long kPaletteAt = 32;

}  // namespace

// palette must have room for 256 entries, since its bytes are filled as one run of 768.
void loadcelpal(const char* fname, vgakit::RGB* palette) {
    pc::FileHandle file = pc::open_read(fname, pc::OpenMode::binary);
    if (!file) {
        vgakit::SetText();
        pc::printf("Error opening file %s\n", fname);
        pc::exit(1);
    }
    std::uint8_t* bytes = palette[0];
    std::size_t got = 0;
    // A failed seek leaves got at 0, so the loop below zeroes the whole palette.
    if (pc::fseek(*file, kPaletteAt, SEEK_SET) == 0) got = pc::fread(bytes, 1, 768, *file);
    for (std::size_t i = got; i < 768; ++i) bytes[i] = 0;
}

void init() {
    vgakit::RGB tpal[256];
    loadcelpal("from.cel", tpal);
    for (int i = 0; i < 256; ++i) vgakit::Pal(std::uint8_t(i), tpal[i][0], tpal[i][1], tpal[i][2]);
    vgakit::LoadCEL("from.cel", vgakit::Virtual);
    // Works in place on the loaded picture, so it has to follow LoadCEL. Pixel (200, 100) gets 300
    // % 256 = 44; where x + y is 0 or 256 it stays 0.
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 200; ++y)
            if (vgakit::GetPixel(std::int16_t(x), std::int16_t(y), vgakit::Vaddr) == 0)
                vgakit::PutPixel(std::int16_t(x), std::int16_t(y), std::uint8_t((x + y) % 256),
                                 vgakit::Vaddr);
}

}  // namespace zoom
