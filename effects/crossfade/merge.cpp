/*
 * Numbers the distinct colour pairs two pictures show at the same pixel, keeping both colours of a
 * pair at one index of source and dest. Init must run before Merge, because a pair black in both
 * matches entry 0 only while that entry is zero. Merge reads the second picture back from video
 * memory, so it has to be on the display by then.
 */
#include "effects/crossfade/merge.h"

#include <cstdio>
#include <cstring>

namespace crossfade {

using vgakit::RGB;

constinit RGB source[256] = {};
constinit RGB dest[256] = {};

namespace {

constexpr long kPaletteAt = 32;
constexpr int kMaxPairs = 256;

bool is(const RGB& entry, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return entry[0] == r && entry[1] == g && entry[2] == b;
}

void set(RGB& entry, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    entry[0] = r;
    entry[1] = g;
    entry[2] = b;
}

}  // namespace

void loadcelpal(const char* FileName, RGB* Palette) {
    pc::FileHandle file = pc::open_read(FileName, pc::OpenMode::binary);
    if (!file) {
        vgakit::SetText();
        pc::printf("Error opening file %s\n", FileName);
        pc::exit(1);
    }
    if (pc::fseek(*file, kPaletteAt, SEEK_SET) != 0) return;
    pc::fread(Palette, 1, 256 * sizeof(RGB), *file);
}

void Init() {
    std::memset(source, 0, sizeof source);
    std::memset(dest, 0, sizeof dest);
}

void Merge(const RGB* Pal1, const RGB* Pal2) {
    int where = 0;
    for (std::int16_t x = 0; x < 320; ++x) {
        for (std::int16_t y = 0; y < 200; ++y) {
            const std::uint8_t f = vgakit::GetPixel(x, y, vgakit::Vaddr);
            const std::uint8_t t = vgakit::GetPixel(x, y, pc::kVideoSegment);
            // The skipped pixel keeps what Virtual2 held; the callers first copy Virtual2 to the
            // display, so t == 0 means it is already 0 there.
            if (f == 0 && t == 0) continue;
            const std::uint8_t r = Pal1[f][0], g = Pal1[f][1], b = Pal1[f][2];
            const std::uint8_t r1 = Pal2[t][0], g1 = Pal2[t][1], b1 = Pal2[t][2];
            bool change = false;
            // Colours are compared by value, so two colour numbers with equal levels share a pair.
            // A pair is added only when no entry matches, so at most one k fits.
            for (int k = 0; k <= where; ++k) {
                if (is(source[k], r, g, b) && is(dest[k], r1, g1, b1)) {
                    vgakit::PutPixel(x, y, std::uint8_t(k), vgakit::Vaddr2);
                    change = true;
                }
            }
            if (change) continue;
            ++where;
            // Tested before the writes: index 256 would lie past both arrays and wrap to 0 as a
            // pixel.
            if (where == kMaxPairs) {
                vgakit::SetText();
                pc::print("Pictures have too many colors! Squeeze then retry!\n");
                pc::exit(1);
            }
            vgakit::PutPixel(x, y, std::uint8_t(where), vgakit::Vaddr2);
            set(source[where], r, g, b);
            set(dest[where], r1, g1, b1);
        }
    }
}

void AllBlack() {
    for (int i = 0; i < 256; ++i) vgakit::Pal(std::uint8_t(i), 0, 0, 0);
}

void ShowPalette(const RGB* palette) {
    for (int i = 0; i < 256; ++i) vgakit::Pal(std::uint8_t(i), palette[i][0], palette[i][1], palette[i][2]);
}

}  // namespace crossfade
