// BIOS mode switches.
#include "GFX2/GFX2.h"
#include "platform/bios.h"

namespace GFX2 {

namespace {
void set_mode(std::uint8_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}
}  // namespace

void SetMCGA() { set_mode(0x13); }
void SetText() { set_mode(0x03); }

}  // namespace GFX2
