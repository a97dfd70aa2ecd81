// Mode 13h in the unchained planar layout: four planes addressed apart, a line width of
// the caller's choice and a movable display start.
#include "vgakit/vgakit.h"

namespace vgakit {

namespace {

constexpr std::uint16_t kSequencer = 0x3C4;
constexpr std::uint16_t kGraphics = 0x3CE;
constexpr std::uint16_t kCrtc = 0x3D4;

void set_register(std::uint16_t index_port, std::uint8_t index, std::uint8_t value) {
    pc::outp(index_port, index);
    pc::outp(std::uint16_t(index_port + 1), value);
}

// Read-modify-write of one indexed register.
void change_bits(std::uint16_t index_port, std::uint8_t index, std::uint8_t clear, std::uint8_t set) {
    pc::outp(index_port, index);
    const std::uint8_t value = pc::inp(std::uint16_t(index_port + 1));
    pc::outp(std::uint16_t(index_port + 1), std::uint8_t((value & ~clear) | set));
}

}  // namespace

void InitChain4(std::int16_t ScrSize) {
    SetMCGA();
    change_bits(kSequencer, 0x04, 0x08, 0x04);  // chain 4 off, odd/even addressing off
    change_bits(kGraphics, 0x05, 0x10, 0x00);   // host odd/even off
    change_bits(kGraphics, 0x06, 0x02, 0x00);   // chain odd/even off
    set_register(kSequencer, 0x02, 0x0F);       // all four planes
    pc::fill_words(pc::kVideoSegment, 0, 0, 32768);
    change_bits(kCrtc, 0x14, 0x40, 0x00);  // double-word addressing off
    change_bits(kCrtc, 0x17, 0x00, 0x40);  // byte addressing
    set_register(kCrtc, 0x13, std::uint8_t(ScrSize));
}

void Plane(std::uint8_t Which) {
    // The shift count is taken modulo 32, as the CPU's shift does.
    set_register(kSequencer, 0x02, std::uint8_t(1u << (Which & 31)));
}

void C4PutPixel(std::int16_t x, std::int16_t y, std::uint8_t col, std::int16_t ScrSize) {
    Plane(std::uint8_t(x & 3));
    const unsigned row = unsigned(std::uint16_t(y)) * std::uint16_t(ScrSize) * 2u;
    pc::poke(pc::kVideoSegment, std::uint16_t(row + unsigned(x >> 2)), col);
}

#if defined(VGAKIT_FORM_31)
void moveit(std::int16_t x, std::int16_t y, std::int16_t Size)
#else
void moveto1(std::int16_t x, std::int16_t y, std::int16_t Size)
#endif
{
    const std::uint16_t o =
        std::uint16_t(unsigned(std::uint16_t(y)) * std::uint16_t(Size) * 2u + std::uint16_t(x));
    set_register(kCrtc, 0x0C, std::uint8_t(o >> 8));
    set_register(kCrtc, 0x0D, std::uint8_t(o));
}

}  // namespace vgakit
