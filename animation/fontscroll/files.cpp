/*
 * Opens the scroller's data files and streams them into font memory or the DAC; both loaders take
 * an open file and accept a short one without reporting it.
 */
#include "animation/fontscroll/files.h"

#include "animation/fontscroll/font.h"
#include "animation/fontscroll/primitives.h"

namespace fontscroll {

namespace {
using DACType = unsigned char[256][3];
}  // namespace

pc::FileHandle Exist(const char* FileName) { return pc::open_read(FileName, pc::OpenMode::binary); }

void LoadFont(pc::File& file, pc::FarPtr Font) {
    for (std::uint32_t i = 0; i < kFontBytes; ++i) {
        const int byte = pc::fgetc(file);
        if (byte == EOF) return;
        Font[i] = static_cast<std::uint8_t>(byte);
    }
}

// Call this after the mode switch, since a BIOS mode set normally reloads the default palette.
void LoadPal(pc::File& file) {
    DACType dac{};
    pc::fread(dac, 1, sizeof dac, file);
    for (int i = 0; i < 256; ++i) Pal(static_cast<unsigned char>(i), dac[i][0], dac[i][1], dac[i][2]);
}

}  // namespace fontscroll
