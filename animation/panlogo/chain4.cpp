// The unchained layout: four planes addressed apart, lines of SIZE * 2 bytes a plane,
// and a movable display start.
#include "GFX2/GFX2.h"
#include "animation/panlogo/panlogo.h"
#include "platform/pc.h"

namespace panlogo {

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

void InitChain4() {
    GFX2::SetMCGA();
    change_bits(kSequencer, 0x04, 0x08, 0x04);  // chain 4 off, odd/even addressing off
    change_bits(kGraphics, 0x05, 0x10, 0x00);   // host odd/even off
    change_bits(kGraphics, 0x06, 0x02, 0x00);   // chain odd/even off
    set_register(kSequencer, 0x02, 0x0F);       // all four planes
    pc::fill_words(pc::kVideoSegment, 0, 0, 32768);
    change_bits(kCrtc, 0x14, 0x40, 0x00);  // double-word addressing off
    change_bits(kCrtc, 0x17, 0x00, 0x40);  // byte addressing
    set_register(kCrtc, 0x13, SIZE);
}

void C4PutPixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col) {
    set_register(kSequencer, 0x02, std::uint8_t(1u << (X & 3)));
    pc::poke(pc::kVideoSegment, std::uint16_t(Y * SIZE * 2 + X / 4), Col);
}

void MoveTo(std::uint16_t X, std::uint16_t Y) {
    const std::uint16_t O = std::uint16_t(Y * SIZE * 2 + X);
    set_register(kCrtc, 0x0C, std::uint8_t(O >> 8));
    set_register(kCrtc, 0x0D, std::uint8_t(O));
}

}  // namespace panlogo
