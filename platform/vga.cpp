/*
 * Keeps the adapter's state as the CPU sees it: a mode set loads registers, memory and colours,
 * port writes change registers, and the run methods move bytes between the CPU and the planes. The
 * runs go by store_ and write_planes_, which decode_sequencer derives from the sequencer
 * registers, so a write to those must be followed by it. A register write counts as a change only
 * when the value differs, while memory stores raise stored_, which changes() later turns into a
 * count.
 */
#include "platform/vga.h"

#include <algorithm>
#include <cstring>

#include "platform/byte_runs.h"

namespace pc {

namespace {

// Shorter than the register arrays of Vga: set_mode zeroes those first, so registers past the end
// of a table start at 0.
struct RegisterSet {
    std::uint8_t misc;
    std::array<std::uint8_t, 5> seq;
    std::array<std::uint8_t, 9> gc;
    std::array<std::uint8_t, 25> crtc;
    std::array<std::uint8_t, 21> attr;
};

// The standard register values of the two BIOS modes.
constexpr RegisterSet kMode13{
    0x63,
    {0x03, 0x01, 0x0F, 0x00, 0x0E},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x05, 0x0F, 0xFF},
    {0x5F, 0x4F, 0x50, 0x82, 0x54, 0x80, 0xBF, 0x1F, 0x00, 0x41, 0x00, 0x00, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x40, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
     0x0E, 0x0F, 0x41, 0x00, 0x0F, 0x00, 0x00}};

constexpr RegisterSet kMode03{
    0x67,
    {0x03, 0x00, 0x03, 0x00, 0x02},
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x0E, 0x00, 0xFF},
    {0x5F, 0x4F, 0x50, 0x82, 0x55, 0x81, 0xBF, 0x1F, 0x00, 0x4F, 0x0D, 0x0E, 0x00,
     0x00, 0x00, 0x00, 0x9C, 0x8E, 0x8F, 0x28, 0x1F, 0x96, 0xB9, 0xA3, 0xFF},
    {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D,
     0x3E, 0x3F, 0x0C, 0x00, 0x0F, 0x08, 0x00}};

}  // namespace

void TextScreen::clear() {
    cells.fill(TextCell{});
    cursor_x = cursor_y = 0;
}

Vga::Vga() { set_mode(0x03); }

void Vga::set_mode(std::uint8_t mode) {
    const RegisterSet& set = mode == 0x13 ? kMode13 : kMode03;
    mode_ = mode == 0x13 ? 0x13 : 0x03;
    misc_ = set.misc;
    seq_.fill(0);
    gc_.fill(0);
    crtc_.fill(0);
    attr_.fill(0);
    std::copy(set.seq.begin(), set.seq.end(), seq_.begin());
    // Brings the store path in line with the new registers: mode 13h loads 0x0E at index 4, whose
    // bit 3 selects chain-4; mode 03h loads 0x02 there and map mask 3, so stores reach planes 0
    // and 1 only.
    decode_sequencer();
    std::copy(set.gc.begin(), set.gc.end(), gc_.begin());
    std::copy(set.crtc.begin(), set.crtc.end(), crtc_.begin());
    std::copy(set.attr.begin(), set.attr.end(), attr_.begin());
    planes_.fill(0);
    text_.clear();
    dac_ = mode_ == 0x13 ? default_palette_mode13() : default_palette_text();
    dac_write_index_ = dac_write_component_ = 0;
    dac_read_index_ = dac_read_component_ = 0;
    dac_mask_ = 0xFF;
    attr_flipflop_data_ = false;
    // Both tables hold start address 0, so this agrees with the registers without waiting for a
    // retrace.
    latched_start_ = 0;
    ++changes_;
}

void Vga::set_register(std::uint8_t& reg, std::uint8_t value) {
    if (reg == value) return;
    reg = value;
    ++changes_;
}

void Vga::latch_start_address() {
    if (latched_start_ == start_address()) return;
    latched_start_ = start_address();
    ++changes_;
}

void Vga::port_write(std::uint16_t port, std::uint8_t value) {
    switch (port) {
    case 0x3C0:
        // Index and data share this port and take turns; set_mode makes the index come first. The
        // index is kept as written and masked only on use: 0x30 selects register 16.
        if (attr_flipflop_data_) set_register(attr_[attr_index_ & 31], value);
        else attr_index_ = value;
        attr_flipflop_data_ = !attr_flipflop_data_;
        break;
    case 0x3C2: set_register(misc_, value); break;
    case 0x3C4: seq_index_ = value; break;
    case 0x3C5:
        set_register(seq_[seq_index_ & 7], value);
        decode_sequencer();
        break;
    case 0x3C6: set_register(dac_mask_, value); break;
    case 0x3C7: dac_read_index_ = value; dac_read_component_ = 0; break;
    case 0x3C8: dac_write_index_ = value; dac_write_component_ = 0; break;
    case 0x3C9:
        // A colour is three bytes in a row, so component 2 of colour 5 is byte 17. After the third
        // component the 8-bit index moves on, wrapping from 255 to 0, so 768 writes fill the whole
        // table after one index write.
        set_register(dac_[std::size_t(dac_write_index_) * 3 + dac_write_component_], value & 63);
        if (++dac_write_component_ == 3) {
            dac_write_component_ = 0;
            ++dac_write_index_;
        }
        break;
    case 0x3CE: gc_index_ = value; break;
    case 0x3CF: set_register(gc_[gc_index_ & 15], value); break;
    case 0x3D4: crtc_index_ = value; break;
    case 0x3D5: set_register(crtc_[crtc_index_ & 31], value); break;
    default: break;  // no device behind it
    }
}

std::uint8_t Vga::port_read(std::uint16_t port) {
    switch (port) {
    case 0x3C0: return attr_index_;
    case 0x3C1: return attr_[attr_index_ & 31];
    case 0x3C4: return seq_index_;
    case 0x3C5: return seq_[seq_index_ & 7];
    case 0x3C6: return dac_mask_;
    case 0x3C7: return 0x03;  // DAC in read mode
    case 0x3C8: return dac_write_index_;
    case 0x3C9: {
        std::uint8_t v = dac_[std::size_t(dac_read_index_) * 3 + dac_read_component_];
        if (++dac_read_component_ == 3) {
            dac_read_component_ = 0;
            ++dac_read_index_;
        }
        return v;
    }
    case 0x3CC: return misc_;
    case 0x3CE: return gc_index_;
    case 0x3CF: return gc_[gc_index_ & 15];
    case 0x3D4: return crtc_index_;
    case 0x3D5: return crtc_[crtc_index_ & 31];
    default: return 0xFF;
    }
}

std::uint8_t Vga::cpu_read(std::uint16_t off) const {
    // Outside chain-4 the low two bits of graphics register 4 pick the plane: offset 5 with plane
    // 2 is byte 0x10004 + 2.
    return chain4() ? planes_[off] : planes_[cell(off) + (gc_[4] & 3)];
}

void Vga::cpu_write_run(std::uint16_t off, const std::uint8_t* src, std::uint32_t count) {
    stored_ = true;
    if (chain4()) {
        // A straight copy does not wrap as cell() does: past 64 KB it would run on into bank 1, so
        // the caller must keep the run inside.
        detail::copy_bytes(&planes_[off], src, count);
        return;
    }
    const std::uint32_t put = write_planes_;
    for (std::uint32_t j = 0; j < count; ++j) {
        std::uint8_t* at = &planes_[cell(off + j)];
        // Planes outside the mask keep their bytes: with map mask 5, put is 0x00FF00FF and a
        // source byte 0x12 adds 0x00120012.
        store_cell(at, (load_cell(at) & ~put) | (src[j] * 0x01010101u & put));
    }
}

void Vga::cpu_fill_run(std::uint16_t off, std::uint8_t even, std::uint8_t odd,
                       std::uint32_t count) {
    stored_ = true;
    if (chain4()) {
        detail::fill_bytes(&planes_[off], count, even, odd);
        return;
    }
    const std::uint32_t put = write_planes_;
    const std::uint32_t values[2] = {even * 0x01010101u & put, odd * 0x01010101u & put};
    for (std::uint32_t j = 0; j < count; ++j) {
        std::uint8_t* at = &planes_[cell(off + j)];
        // Parity counts from the start of the run, not from the offset: a run at offset 3 puts
        // even at 3 and odd at 4.
        store_cell(at, (load_cell(at) & ~put) | values[j & 1]);
    }
}

void Vga::cpu_read_run(std::uint16_t off, std::uint8_t* dst, std::uint32_t count) const {
    if (chain4()) {
        detail::copy_bytes(dst, &planes_[off], count);
        return;
    }
    const std::size_t plane = gc_[4] & 3;
    for (std::uint32_t j = 0; j < count; ++j) dst[j] = planes_[cell(off + j) + plane];
}

}  // namespace pc
