// The integer engine's 2.14 sine/cosine table, built with the rad of the graphics unit
// the program is built on (ENGINE3D_RAD_VGAKIT or ENGINE3D_RAD_GFX2) and vgakit's round.
#include <cmath>

#include "engine3d/integer_engine.h"
#include "vgakit/vgakit.h"

#if defined(ENGINE3D_RAD_VGAKIT) == defined(ENGINE3D_RAD_GFX2)
#error "define one of ENGINE3D_RAD_VGAKIT and ENGINE3D_RAD_GFX2"
#endif
#if defined(ENGINE3D_RAD_GFX2)
#include "GFX2/GFX2.h"
#endif

namespace engine3d {

namespace {
#if defined(ENGINE3D_RAD_VGAKIT)
using vgakit::rad;
#else
using GFX2::rad;
#endif

std::int16_t fixed(double v) { return vgakit::round(float(v * 16384)); }
}  // namespace

void setuppoints1() {
    for (int d = 0; d < 360; ++d) {
        const double r = rad(float(d));
        lookup[d][0] = fixed(std::sin(r));
        lookup[d][1] = fixed(std::cos(r));
    }
}

}  // namespace engine3d
