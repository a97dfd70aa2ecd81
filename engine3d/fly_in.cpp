// The fly-in: a shape comes from the right towards the viewer, turning, in 60 frames.
#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"
#include "platform/memory.h"

namespace engine3d {

void Whizz(std::int16_t sub, std::int16_t& deg) {
    for (int loop1 = -64; loop1 <= -5; ++loop1) {
        Zoff = std::int16_t(loop1 * 8 - 15);
        Xoff = std::int16_t(sub == 1 ? Xoff - 7 : Xoff + 7);
        RotatePoints(deg, deg, deg);
        DrawPoints();
        GFX2::Flip(Vaddr, pc::kVideoSegment);
        GFX2::Cls(0, Vaddr);
        deg = std::int16_t((deg + 5) % 360);
    }
}

}  // namespace engine3d
