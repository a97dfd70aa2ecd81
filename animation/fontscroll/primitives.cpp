/*
 * Drives the display through BIOS interrupt 10h, the VGA status and DAC ports, and direct stores
 * at 320 bytes a row.
 */
#include "animation/fontscroll/primitives.h"

namespace fontscroll {

namespace {

void SetMode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { SetMode(0x0013); }

void SetText() { SetMode(0x0003); }

void WaitRetrace() {
    // Lets a retrace already under way finish, so the second loop catches the start of a new one.
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

void Pal(unsigned char ColorNo, unsigned char R, unsigned char G, unsigned char B) {
    pc::outp(0x3C8, ColorNo);
    pc::outp(0x3C9, R);
    pc::outp(0x3C9, G);
    pc::outp(0x3C9, B);
}

void Putpixel(int x, int y, unsigned char Col, pc::FarPtr Where) {
    Where[std::uint16_t(x + y * 320)] = Col;
}

}  // namespace fontscroll
