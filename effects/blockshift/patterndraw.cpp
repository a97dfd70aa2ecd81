/*
 * Builds each pattern whole in the virtual screen before copying it to the display.
 */
#include "effects/blockshift/blockshift.h"
#include "vgakit/vgakit.h"

namespace blockshift {

void PatternDraw() {
    using vgakit::Vaddr;

    for (std::int16_t loop1 = 0; loop1 <= 100; ++loop1)
        for (std::int16_t loop2 = 0; loop2 <= 100; ++loop2)
            vgakit::PutPixel(loop1, loop2, std::uint8_t(loop1), Vaddr);
    vgakit::Flip2(Vaddr, pc::kVideoSegment);

    // Covers the same 101x101 pixels as the first pass, so no clear is needed between them.
    for (std::int16_t loop1 = 0; loop1 <= 100; ++loop1)
        for (std::int16_t loop2 = 0; loop2 <= 100; ++loop2)
            vgakit::PutPixel(loop1, loop2, std::uint8_t(loop2), Vaddr);
    vgakit::Flip2(Vaddr, pc::kVideoSegment);
}

}  // namespace blockshift
