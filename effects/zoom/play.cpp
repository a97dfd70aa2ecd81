// The zoom loop: 100 frames growing, 100 shrinking, until a key ends a cycle.
#include "effects/zoom/zoom.h"
#include "vgakit/vgakit.h"

namespace zoom {

namespace {

void drawframe(std::int16_t z, Frame frame) {
    // scale does not clip, so every size must fit the screen: z = 14 gives 292x182 at (14, 9), z =
    // 114 gives 35x22 at (143, 89).
    const std::int16_t w = std::int16_t(4096 / z), h = std::int16_t(2560 / z);
    if (frame == Frame::cleared) vgakit::Cls(0, vgakit::Vaddr2);
    scale(std::int16_t(160 - (w >> 1)), std::int16_t(100 - (h >> 1)), w, h, 320, 200, vgakit::Vaddr,
          vgakit::Vaddr2);
    vgakit::WaitRetrace();
    vgakit::Flip2(vgakit::Vaddr2, pc::kVideoSegment);
}

}  // namespace

// z runs from 114 down to 14 and back, so the divisor never reaches 0. A key is tested for once in
// 200 frames.
void play(Frame frame) {
    std::int16_t z = 114;
    for (;;) {
        for (int i = 0; i < 100; ++i) drawframe(--z, frame);
        for (int i = 0; i < 100; ++i) drawframe(++z, frame);
        if (pc::kbhit()) break;
    }
    pc::getch();
}

}  // namespace zoom
