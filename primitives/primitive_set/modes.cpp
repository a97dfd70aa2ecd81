// Mode switches through the BIOS and the wait for the vertical retrace.
#include "primitives/primitive_set/primitive_set.h"

namespace primitive_set {

namespace {

constexpr std::uint16_t kInputStatus = 0x3DA;
constexpr std::uint8_t kVerticalRetrace = 0x08;

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { set_mode(0x0013); }
void SetText() { set_mode(0x0003); }

void WaitRetrace() {
    while (pc::inp(kInputStatus) & kVerticalRetrace) {}  // let a retrace under way pass
    while (!(pc::inp(kInputStatus) & kVerticalRetrace)) {}
}

}  // namespace primitive_set
