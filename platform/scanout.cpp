// What the monitor shows: one formula from the registers for every graphics layout
// (mode 13h, the tweaked block mode, the unchained layout), and the text screen. The
// same pass gives colour numbers or colours: every pixel goes through a table of 256.
#include <algorithm>
#include <type_traits>

#include "platform/fonts.h"
#include "platform/vga.h"

namespace pc {

namespace {

constexpr int kScanLines = 400;
constexpr int kCharClocks = 80;

}  // namespace

void Vga::scan_out(Frame& frame) const {
    std::array<std::uint8_t, 256> colour;
    for (int i = 0; i < 256; ++i) colour[std::size_t(i)] = std::uint8_t(i);
    scan(frame.width, frame.height, frame.pixels, colour);
    frame.dac = dac_;
}

void Vga::scan_out_rgb(RgbFrame& frame) const {
    scan(frame.width, frame.height, frame.pixels, colours_of(dac_));
}

// The maximum scan line register, with its line doubling.
int Vga::scan_lines_per_row() const {
    const int lines = (crtc_[0x09] & 0x1F) + 1;
    return crtc_[0x09] & 0x80 ? 2 * lines : lines;
}

const std::uint8_t* Vga::plain_picture() const {
    if (text_mode() || dac_mask_ != 0xFF) return nullptr;
    const bool dword = crtc_[0x14] & 0x40;
    const std::uint32_t first = std::uint32_t(latched_start_) << 2;
    if (!dword || crtc_[0x13] != kCharClocks / 2 || scan_lines_per_row() * 200 != kScanLines ||
        first + kCharClocks * 4 * 200 > kPlaneSize)
        return nullptr;
    return &planes_[first];
}

// Every pixel is written, so the frame is not cleared first.
template <class Pixel>
void Vga::scan(int& width, int& height, std::vector<Pixel>& pixels,
               const std::array<Pixel, 256>& colour) const {
    width = text_mode() ? TextScreen::kColumns * 9 : kCharClocks * 4;
    height = text_mode() ? TextScreen::kRows * 16 : 200;
    pixels.resize(std::size_t(width) * std::size_t(height));
    if (text_mode()) {
        scan_text(pixels.data(), colour);
        return;
    }
    std::array<Pixel, 256> masked;  // the pixel mask acts before the DAC
    for (std::size_t i = 0; i < 256; ++i) masked[i] = colour[i & dac_mask_];
    scan_graphics(pixels.data(), masked);
}

template <class Pixel>
void Vga::scan_graphics(Pixel* out, const std::array<Pixel, 256>& colour) const {
    constexpr int width = kCharClocks * 4, height = 200;
    const int lines_per_row = scan_lines_per_row();
    const bool dword = crtc_[0x14] & 0x40;
    const bool byte_mode = crtc_[0x17] & 0x40;
    const int shift = dword ? 2 : byte_mode ? 0 : 1;
    const std::uint32_t pitch = 2u * crtc_[0x13];
    // Colour numbers through a table that changes none of them: a plain copy.
    bool same_numbers = std::is_same_v<Pixel, std::uint8_t>;
    for (std::size_t i = 0; i < 256 && same_numbers; ++i) same_numbers = colour[i] == Pixel(i);
    std::uint32_t last_row = ~0u;
    for (int y = 0; y < height; ++y, out += width) {
        const int scan_line = y * kScanLines / height;
        const std::uint32_t row = std::uint32_t(scan_line / lines_per_row);
        if (row == last_row) {  // the row again, as the block mode shows it
            std::copy(out - width, out, out);
            continue;
        }
        last_row = row;
        // Character clock c shows the four planes at ((start + c) << shift) mod 64 KB.
        const std::uint32_t first = (latched_start_ + row * pitch) << shift;
        if (shift == 2 && first + width <= kPlaneSize) {  // chain-4: one piece of bank 0
            const std::uint8_t* from = &planes_[first];
            if (same_numbers) std::copy_n(from, width, out);
            else for (int x = 0; x < width; ++x) out[x] = colour[from[x]];
            continue;
        }
        for (int c = 0; c < kCharClocks; ++c) {
            const std::uint16_t addr = std::uint16_t(first + (std::uint32_t(c) << shift));
            const std::uint8_t* planes = &planes_[cell(addr)];
            for (int p = 0; p < 4; ++p) out[4 * c + p] = colour[planes[p]];
        }
    }
}

template <class Pixel>
void Vga::scan_text(Pixel* out, const std::array<Pixel, 256>& colour) const {
    const int width = TextScreen::kColumns * 9;
    for (int row = 0; row < TextScreen::kRows; ++row) {
        for (int col = 0; col < TextScreen::kColumns; ++col) {
            const TextCell& text_cell = text_.at(col, row);
            const Pixel fg = colour[attr_[text_cell.attr & 0x0F]];
            const Pixel bg = colour[attr_[(text_cell.attr >> 4) & 0x07]];
            const bool line_graphics = text_cell.ch >= 0xC0 && text_cell.ch <= 0xDF;
            const bool cursor = col == text_.cursor_x && row == text_.cursor_y;
            for (int line = 0; line < 16; ++line) {
                std::uint8_t bits = kFont8x16[text_cell.ch][line];
                if (cursor && line >= 14) bits = 0xFF;
                Pixel* at = out + std::ptrdiff_t((row * 16 + line) * width + col * 9);
                for (int x = 0; x < 8; ++x) at[x] = (bits & (0x80 >> x)) ? fg : bg;
                const bool ninth = (line_graphics || (cursor && line >= 14)) && (bits & 1);
                at[8] = ninth ? fg : bg;
            }
        }
    }
}

}  // namespace pc
