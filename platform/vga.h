// The VGA adapter: four 64 KB planes, the sequencer, graphics controller, CRT controller
// and attribute registers behind their ports, the DAC, and the text screen of mode 03h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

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
    void cpu_write(std::uint16_t off, std::uint8_t value) {
        stored_ = true;
        const std::uint32_t word = value * 0x01010101u;
        switch (store_) {
        case Store::chain4:  // the low two bits pick the plane: byte `off` of bank 0
            planes_[off] = value;
            return;
        case Store::all_planes:
            return store_cell(&planes_[cell(off)], word);
        case Store::some_planes: {
            std::uint8_t* at = &planes_[cell(off)];
            const std::uint32_t put = write_planes_;
            return store_cell(at, (load_cell(at) & ~put) | (word & put));
        }
        }
    }
    std::uint8_t cpu_read(std::uint16_t off) const;
    // Runs of CPU accesses in ascending order, as a repeated string instruction makes them,
    // the layout decided once a run. A run stays inside the 64 KB: off + count <= kPlaneSize.
    void cpu_write_run(std::uint16_t off, const std::uint8_t* src, std::uint32_t count);
    // Byte j of the run gets `even` for even j, `odd` for odd j.
    void cpu_fill_run(std::uint16_t off, std::uint8_t even, std::uint8_t odd, std::uint32_t count);
    void cpu_read_run(std::uint16_t off, std::uint8_t* dst, std::uint32_t count) const;

    std::uint8_t plane(int p, std::uint16_t off) const {
        return planes_[cell(off) + std::size_t(p)];
    }
    // Mutable access counts as a change.
    std::uint8_t& plane(int p, std::uint16_t off) {
        ++changes_;
        return planes_[cell(off) + std::size_t(p)];
    }

    std::uint8_t seq(int index) const { return seq_[std::size_t(index) & 7]; }
    std::uint8_t gc(int index) const { return gc_[std::size_t(index) & 15]; }
    std::uint8_t crtc(int index) const { return crtc_[std::size_t(index) & 31]; }
    std::uint8_t attr(int index) const { return attr_[std::size_t(index) & 31]; }
    const std::array<std::uint8_t, 768>& dac() const { return dac_; }

    // Display start address as the CRTC registers hold it, and as latched at the last
    // retrace (what the scan-out uses).
    std::uint16_t start_address() const { return std::uint16_t(crtc_[0x0C] << 8 | crtc_[0x0D]); }
    void latch_start_address();

    // Mutable access counts as a change.
    TextScreen& text() {
        ++changes_;
        return text_;
    }
    const TextScreen& text() const { return text_; }

    // Grows on every change of what the monitor could show: display memory, register and
    // DAC writes, the text screen, a new latched start address, a mode set. A frame is
    // the same as the last one scanned out while this stays the same.
    std::uint64_t changes() const {
        if (stored_) {
            stored_ = false;
            ++changes_;
        }
        return changes_;
    }

    // The frame the monitor shows now, as colour numbers and the DAC, or as the colours.
    void scan_out(Frame& frame) const;
    // The 320x200 colour numbers of the frame as they lie in display memory, row after row,
    // when the monitor shows them so (chain-4 rows of 320 bytes from a start that does not
    // wrap, each row shown once, the pixel mask open): what scan_out would copy. Null in
    // every other layout and in text mode.
    const std::uint8_t* plain_picture() const;
    void scan_out_rgb(RgbFrame& frame) const;

private:
    // Index of plane 0 of offset `off` in planes_; planes 1..3 follow it.
    // (off & 3) << 16 | (off & 0xFFFC), in two operations: off < 2^16 keeps the halves apart.
    static std::size_t cell(std::uint32_t off) { return (off & 0xFFFF) * 0x10001u & 0x3FFFC; }
    bool chain4() const { return store_ == Store::chain4; }
    // The CPU path's view of the sequencer, kept beside its registers.
    void decode_sequencer() {
        write_planes_ = plane_bits(seq_[2]);
        store_ = seq_[4] & 0x08              ? Store::chain4
                 : write_planes_ == 0xFFFFFFFFu ? Store::all_planes
                                                : Store::some_planes;
    }
    // The four planes of an offset as one word, plane 0 in the lowest byte's place.
    static std::uint32_t load_cell(const std::uint8_t* at) {
        std::uint32_t w;
        std::memcpy(&w, at, 4);
        return w;
    }
    static void store_cell(std::uint8_t* at, std::uint32_t w) { std::memcpy(at, &w, 4); }
    // The bytes of the planes in a map mask, as a cell-sized mask.
    static std::uint32_t plane_bits(std::uint8_t map_mask) { return kPlaneBits[map_mask & 0x0F]; }
    static constexpr std::array<std::uint32_t, 16> kPlaneBits = [] {
        std::array<std::uint32_t, 16> bits{};
        for (std::uint32_t mask = 0; mask < 16; ++mask)
            for (std::uint32_t p = 0; p < 4; ++p)
                if (mask >> p & 1) bits[mask] |= 0xFFu << (8 * p);
        return bits;
    }();
    void set_register(std::uint8_t& reg, std::uint8_t value);
    int scan_lines_per_row() const;
    template <class Pixel>
    void scan(int& width, int& height, std::vector<Pixel>& pixels,
              const std::array<Pixel, 256>& colour) const;
    template <class Pixel>
    void scan_graphics(Pixel* out, const std::array<Pixel, 256>& colour) const;
    template <class Pixel>
    void scan_text(Pixel* out, const std::array<Pixel, 256>& colour) const;

    // The planes in four banks of 64 KB by the low two bits of the offset; in a bank the
    // four planes of an offset lie side by side. So chain-4's linear byte a (plane a & 3
    // at a & ~3) is byte a of bank 0, and the four bytes a character clock shows are one.
    alignas(64) std::array<std::uint8_t, 4 * kPlaneSize> planes_{};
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
    // How a CPU store lands, one test on the hot path.
    enum class Store : std::uint8_t { chain4, all_planes, some_planes };
    Store store_ = Store::some_planes;
    std::uint32_t write_planes_ = 0;  // plane_bits of the map mask
    // A CPU store since changes() last looked: a flag, so a store costs no count.
    mutable bool stored_ = false;
    mutable std::uint64_t changes_ = 0;
};

// The BIOS default palettes, written from their documented structure.
const std::array<std::uint8_t, 768>& default_palette_mode13();
const std::array<std::uint8_t, 768>& default_palette_text();

}  // namespace pc
