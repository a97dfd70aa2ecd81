// The VGA adapter: four 64 KB planes, the sequencer, graphics controller, CRT controller
// and attribute registers behind their ports, the DAC, and the text screen of mode 03h.
#pragma once

#include <array>
#include <cstdint>

#include "platform/frame.h"

namespace pc {

struct TextCell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
};

struct TextScreen {
    static constexpr int kColumns = 80;
    static constexpr int kRows = 25;
    std::array<TextCell, kColumns * kRows> cells{};
    int cursor_x = 0, cursor_y = 0;
    void clear();
    TextCell& at(int x, int y) { return cells[std::size_t(y * kColumns + x)]; }
    const TextCell& at(int x, int y) const { return cells[std::size_t(y * kColumns + x)]; }
};

class Vga {
public:
    static constexpr std::uint32_t kPlaneSize = 65536;

    Vga();
    // BIOS mode set: 13h or 03h. Loads the standard registers, clears all memory and the
    // text screen, loads the mode's default DAC colours.
    void set_mode(std::uint8_t mode);
    std::uint8_t mode() const { return mode_; }
    bool text_mode() const { return mode_ == 0x03; }

    void port_write(std::uint16_t port, std::uint8_t value);
    // 3DAh is answered by the caller (it needs the clock); every other port here.
    std::uint8_t port_read(std::uint16_t port);

    // The CPU path at A000h: chain-4 (linear view) or every plane in the map mask.
    void cpu_write(std::uint16_t off, std::uint8_t value);
    std::uint8_t cpu_read(std::uint16_t off) const;

    std::uint8_t plane(int p, std::uint16_t off) const { return planes_[std::size_t(p)][off]; }
    std::uint8_t& plane(int p, std::uint16_t off) { return planes_[std::size_t(p)][off]; }

    std::uint8_t seq(int index) const { return seq_[std::size_t(index) & 7]; }
    std::uint8_t gc(int index) const { return gc_[std::size_t(index) & 15]; }
    std::uint8_t crtc(int index) const { return crtc_[std::size_t(index) & 31]; }
    std::uint8_t attr(int index) const { return attr_[std::size_t(index) & 31]; }
    const std::array<std::uint8_t, 768>& dac() const { return dac_; }
    std::array<std::uint8_t, 768>& dac() { return dac_; }

    // Display start address as the CRTC registers hold it, and as latched at the last
    // retrace (what the scan-out uses).
    std::uint16_t start_address() const { return std::uint16_t(crtc_[0x0C] << 8 | crtc_[0x0D]); }
    void latch_start_address() { latched_start_ = start_address(); }

    TextScreen& text() { return text_; }
    const TextScreen& text() const { return text_; }

    // The frame the monitor shows now.
    void scan_out(Frame& frame) const;

private:
    void scan_out_graphics(Frame& frame) const;
    void scan_out_text(Frame& frame) const;

    std::array<std::array<std::uint8_t, kPlaneSize>, 4> planes_{};
    std::array<std::uint8_t, 8> seq_{};
    std::array<std::uint8_t, 16> gc_{};
    std::array<std::uint8_t, 32> crtc_{};
    std::array<std::uint8_t, 32> attr_{};
    std::uint8_t misc_ = 0;
    std::uint8_t seq_index_ = 0, gc_index_ = 0, crtc_index_ = 0, attr_index_ = 0;
    bool attr_flipflop_data_ = false;
    std::array<std::uint8_t, 768> dac_{};
    std::uint8_t dac_write_index_ = 0, dac_write_component_ = 0;
    std::uint8_t dac_read_index_ = 0, dac_read_component_ = 0;
    std::uint8_t dac_mask_ = 0xFF;
    std::uint16_t latched_start_ = 0;
    std::uint8_t mode_ = 0x03;
    TextScreen text_;
};

// The BIOS default palettes, written from their documented structure.
const std::array<std::uint8_t, 768>& default_palette_mode13();
const std::array<std::uint8_t, 768>& default_palette_text();

}  // namespace pc
