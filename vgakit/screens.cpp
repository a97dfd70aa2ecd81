// Mode switches, the retrace wait, the two static virtual screens and whole-screen copies.
#include "vgakit/vgakit.h"

namespace vgakit {

namespace {

constexpr std::uint16_t kInputStatus = 0x3DA;
constexpr std::uint8_t kVerticalRetrace = 0x08;
constexpr std::uint32_t kScreenBytes = 64000;

}  // namespace

void WaitRetrace() {
    while (pc::inp(kInputStatus) & kVerticalRetrace) {}  // let a retrace under way pass
    // Returning at the start of a fresh retrace gives the caller its full length; one already
    // under way would leave only its remainder.
    while (!(pc::inp(kInputStatus) & kVerticalRetrace)) {}
}

void Flip2(pc::Segment Source, pc::Segment Dest) {
    pc::copy_words(Source, 0, Dest, 0, kScreenBytes / 2);
}

#if VGAKIT_WHOLE_UNIT

pc::Segment StaticScreen::segment() const {
    // Segment 0 marks a screen not yet taken; mutable lets this const method fill it in on first
    // use.
    if (seg_ == 0) seg_ = pc::static_block();
    return seg_;
}

constinit StaticScreen Virtual, Virtual2;
constinit pc::Segment Vaddr = 0, Vaddr2 = 0;
constinit pc::FarPtr VirtPtr{}, VirtPtr2{};

namespace {

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { set_mode(0x0013); }
void SetText() { set_mode(0x0003); }

void SetUpVirtual() {
    // Converting a screen to a far pointer takes its segment, so both screens exist from here on.
    VirtPtr = Virtual;
    Vaddr = VirtPtr.seg;
    VirtPtr = Virtual2;
    Vaddr2 = VirtPtr.seg;
}

#if VGAKIT_HAS_CLS
void Cls(std::uint8_t Color, pc::Segment Where) { pc::fill(Where, 0, Color, kScreenBytes); }
#endif

// VirtPtr must point at a screen first; it starts out null.
void Flip() { pc::copy(VirtPtr.seg, VirtPtr.off, pc::kVideoSegment, 0, kScreenBytes); }

#endif

}  // namespace vgakit
