// blockshift's parts: the block moved three ways, the two patterns, the key test.
#include "effects/blockshift/blockshift.h"
#include "platform/pc.h"
#include "vgakit/vgakit.h"

namespace blockshift {

namespace {

constexpr std::uint8_t kBlockColour = 32;
constexpr std::int16_t kBlockSize = 50;

// The block with its left edge after column loop1: columns loop1 + 1 .. loop1 + 50,
// rows 1 .. 50.
void drawblock(std::int16_t loop1, pc::Segment target) {
    for (std::int16_t loop2 = 1; loop2 <= kBlockSize; ++loop2)
        for (std::int16_t loop3 = 1; loop3 <= kBlockSize; ++loop3)
            vgakit::PutPixel(std::int16_t(loop1 + loop2), loop3, kBlockColour, target);
}

}  // namespace

void BlockMove(std::int16_t incr) {
    using vgakit::Vaddr;

    // Straight into video memory: the clear after each step flickers.
    for (std::int16_t loop1 = 1; loop1 <= 50; ++loop1) {
        drawblock(loop1, pc::kVideoSegment);
        vgakit::Cls(0, pc::kVideoSegment);
    }

    // Through the virtual screen.
    for (std::int16_t loop1 = 1; loop1 <= 100; ++loop1) {
        drawblock(loop1, Vaddr);
        vgakit::Flip2(Vaddr, pc::kVideoSegment);
        vgakit::Cls(0, Vaddr);
    }

    // Through the virtual screen, each copy at the start of a retrace.
    for (std::int16_t loop1 = 1; loop1 <= 200; loop1 = std::int16_t(loop1 + incr)) {
        drawblock(loop1, Vaddr);
        vgakit::WaitRetrace();
        vgakit::Flip2(Vaddr, pc::kVideoSegment);
        vgakit::Cls(0, Vaddr);
    }
}

void PatternDraw() {
    using vgakit::Vaddr;

    for (std::int16_t loop1 = 0; loop1 <= 100; ++loop1)
        for (std::int16_t loop2 = 0; loop2 <= 100; ++loop2)
            vgakit::PutPixel(loop1, loop2, std::uint8_t(loop1), Vaddr);
    vgakit::Flip2(Vaddr, pc::kVideoSegment);

    for (std::int16_t loop1 = 0; loop1 <= 100; ++loop1)
        for (std::int16_t loop2 = 0; loop2 <= 100; ++loop2)
            vgakit::PutPixel(loop1, loop2, std::uint8_t(loop2), Vaddr);
    vgakit::Flip2(Vaddr, pc::kVideoSegment);
}

int keytest() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return r.zero_flag ? 0 : 1;
}

}  // namespace blockshift
