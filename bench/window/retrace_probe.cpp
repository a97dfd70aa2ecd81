// The window benchmark's probe: mode 13h, then each frame waits for the start of the
// vertical retrace on port 3DAh and changes one pixel; a key ends it in text mode. The same
// program as retrace.asm, which the reference emulator runs.
#include "platform/pc.h"

namespace {

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

bool key_waiting() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return !r.zero_flag;
}

}  // namespace

int main() {
    set_mode(0x13);
    const std::uint16_t at = 100 * 320 + 160;
    do {
        while (pc::inp(0x3DA) & 8) {}
        while (!(pc::inp(0x3DA) & 8)) {}
        pc::poke(pc::kVideoSegment, at, std::uint8_t(pc::peek(pc::kVideoSegment, at) + 1));
    } while (!key_waiting());
    pc::Regs r;
    pc::int86(0x16, r);
    set_mode(0x03);
    return 0;
}
