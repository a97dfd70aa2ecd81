// What the monitor shows: one formula from the registers for every graphics layout
// (mode 13h, the tweaked block mode, the unchained layout), and the text screen.
#include "platform/fonts.h"
#include "platform/vga.h"

namespace pc {

namespace {

constexpr int kScanLines = 400;
constexpr int kCharClocks = 80;

}  // namespace

void Vga::scan_out(Frame& frame) const {
    if (text_mode()) scan_out_text(frame);
    else scan_out_graphics(frame);
    frame.dac = dac_;
}

void Vga::scan_out_graphics(Frame& frame) const {
    frame.width = 320;
    frame.height = 200;
    frame.pixels.assign(std::size_t(frame.width * frame.height), 0);
    // Mode 13h holds 41h here: 1 + 1 = 2 scan lines per row, so 400 lines show 200 rows. Bit 7
    // doubles the count again.
    int lines_per_row = (crtc_[0x09] & 0x1F) + 1;
    if (crtc_[0x09] & 0x80) lines_per_row *= 2;
    const bool dword = crtc_[0x14] & 0x40;
    const bool byte_mode = crtc_[0x17] & 0x40;
    // The shift turns a character address into a plane offset. In mode 13h it is 2 and the pitch
    // is 2 * 28h = 80, so row 1, clock 1 reads offset (80 + 1) * 4 = 324 in all four planes. That
    // is where the chain-4 path of cpu_write puts pixels 324 to 327.
    const int shift = dword ? 2 : byte_mode ? 0 : 1;
    const std::uint32_t pitch = 2u * crtc_[0x13];
    for (int y = 0; y < frame.height; ++y) {
        const int scan_line = y * kScanLines / frame.height;
        const std::uint32_t row = std::uint32_t(scan_line / lines_per_row);
        const std::uint32_t row_start = latched_start_ + row * pitch;
        std::uint8_t* out = &frame.pixels[std::size_t(y * frame.width)];
        for (int c = 0; c < kCharClocks; ++c) {
            // The cast wraps the address at 64 KB, which keeps it inside a plane whatever the
            // start address and pitch.
            const std::uint16_t addr = std::uint16_t((row_start + std::uint32_t(c)) << shift);
            for (int p = 0; p < 4; ++p) *out++ = planes_[std::size_t(p)][addr] & dac_mask_;
        }
    }
}

void Vga::scan_out_text(Frame& frame) const {
    frame.width = TextScreen::kColumns * 9;
    frame.height = TextScreen::kRows * 16;
    frame.pixels.assign(std::size_t(frame.width * frame.height), 0);
    for (int row = 0; row < TextScreen::kRows; ++row) {
        for (int col = 0; col < TextScreen::kColumns; ++col) {
            const TextCell& cell = text_.at(col, row);
            const std::uint8_t fg = attr_[cell.attr & 0x0F];
            // Only three bits select the background; bit 7 of the attribute has no effect here.
            const std::uint8_t bg = attr_[(cell.attr >> 4) & 0x07];
            const bool line_graphics = cell.ch >= 0xC0 && cell.ch <= 0xDF;
            const bool cursor = col == text_.cursor_x && row == text_.cursor_y;
            for (int line = 0; line < 16; ++line) {
                std::uint8_t bits = kFont8x16[cell.ch][line];
                if (cursor && line >= 14) bits = 0xFF;
                std::uint8_t* out =
                    &frame.pixels[std::size_t((row * 16 + line) * frame.width + col * 9)];
                for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
                // Characters are eight pixels wide in a nine-pixel cell. Codes C0h to DFh repeat
                // their last pixel in the ninth column so that horizontal lines join; the cursor's
                // two bottom lines fill it as well.
                const bool ninth = (line_graphics || (cursor && line >= 14)) && (bits & 1);
                out[8] = ninth ? fg : bg;
            }
        }
    }
}

}  // namespace pc
