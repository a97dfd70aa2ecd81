/*
 * FlyIn loads a row's scaled faces into the float engine's Lines, lets Whizz run the flight, and
 * clears both screens so the extra frame starts from nothing. CentredFrame loads no shape itself:
 * it draws the points the engine still holds. Offsets and Lines are engine globals, set afresh by
 * each flight.
 */
#include "demos3d/common/flyin_procedure.h"

#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"
#include "platform/pc.h"

namespace demos3d {

using engine3d::Vaddr;

void CentredFrame() {
    engine3d::Xoff = 160;
    engine3d::DrawPoints();
    GFX2::Flip(Vaddr, pc::kVideoSegment);
    GFX2::Cls(0, Vaddr);
}

void FlyIn(const FlyInRow& row) {
    std::int16_t deg = 0;
    engine3d::Yoff = 100;
    // Past the last visible column, 319, so the shape starts off to the right.
    engine3d::Xoff = 350;
    GFX2::Cls(0, Vaddr);
    for (int f = 0; f < engine3d::MAXPOLYS; ++f) {
        for (int p = 0; p < engine3d::POLYPOINTS; ++p) {
            const auto& corner = row.faces[std::size_t(f)][std::size_t(p)];
            engine3d::Lines[f][p] = {float(corner[0] * row.scale), float(corner[1] * row.scale),
                                     float(corner[2] * row.scale)};
        }
    }
    engine3d::Whizz(1, deg);
    GFX2::Cls(0, Vaddr);
    GFX2::Cls(0, pc::kVideoSegment);
    row.extra_frame();
    pc::print(row.prompt);
}

}  // namespace demos3d
