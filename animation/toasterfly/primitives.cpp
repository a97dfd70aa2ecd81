// The program's own primitives: mode switches, retrace wait, DAC entries, pixels and
// whole-screen copies.
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

namespace toasterfly {

namespace {

void SetMode(std::uint16_t mode) {
    pc::Regs r;
    // The mode number fits in AL, leaving AH at 0, which selects the BIOS set-mode function.
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { SetMode(0x0013); }
void SetText() { SetMode(0x0003); }

void WaitRetrace() {
    // Waits out a retrace in progress first, so a caller gets the full length of the next one.
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

void Pal(std::uint8_t Col, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    pc::outp(0x3C8, Col);
    pc::outp(0x3C9, R);
    pc::outp(0x3C9, G);
    pc::outp(0x3C9, B);
}

void GetPal(std::uint8_t Col, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) {
    // Reading uses index port 0x3C7 where Pal writes through 0x3C8; both share the data port and
    // its red, green, blue order.
    pc::outp(0x3C7, Col);
    R = pc::inp(0x3C9);
    G = pc::inp(0x3C9);
    B = pc::inp(0x3C9);
}

void Putpixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col, std::uint16_t Where) {
    pc::poke(Where, std::uint16_t((Y << 8) + (Y << 6) + X), Col);
}

// 32000 words are the 64000 bytes of a 320x200 screen.
void Flip(std::uint16_t source, std::uint16_t dest) { pc::copy_words(source, 0, dest, 0, 32000); }

std::int16_t sgn(std::int16_t a) { return a > 0 ? 1 : a < 0 ? -1 : 0; }

}  // namespace toasterfly
