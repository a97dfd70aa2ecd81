// A tiny program of the test suite: mode 13h, eight colour bands, a key, text mode.
#include "platform/pc.h"

namespace {

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

void wait_retrace() {
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

}  // namespace

int main() {
    pc::print("probe: press a key\n");
    set_mode(0x13);
    for (int y = 0; y < 200; ++y)
        pc::fill(pc::kVideoSegment, std::uint16_t(y * 320), std::uint8_t(1 + y / 25), 320);
    wait_retrace();
    pc::getch();
    set_mode(0x03);
    pc::print("probe: done\n");
    return 0;
}
