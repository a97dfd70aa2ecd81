// CEL pictures: a 32-byte header, a 768-byte palette, then the pixels row by row.
#include <algorithm>
#include <array>
#include <cstdio>

#include "vgakit/vgakit.h"

namespace vgakit {

namespace {

constexpr long kPixelsAt = 800;
constexpr std::uint16_t kScreenBytes = 64000;

}  // namespace

void LoadCEL(const char* FileName, pc::FarPtr ScrPtr, std::uint16_t capacity) {
    pc::FileHandle file = pc::open_read(FileName, pc::OpenMode::binary);
    if (!file) {
        SetText();
        pc::printf("Error opening file %s\n", FileName ? FileName : "");
        pc::exit(1);
    }
    if (pc::fseek(*file, kPixelsAt, SEEK_SET) != 0) return;
    std::array<std::uint8_t, kScreenBytes> pixels;
    const std::size_t got = pc::fread(pixels.data(), 1, std::min(capacity, kScreenBytes), *file);
    pc::write(ScrPtr.seg, ScrPtr.off, pixels.data(), std::uint32_t(got));
}

}  // namespace vgakit
