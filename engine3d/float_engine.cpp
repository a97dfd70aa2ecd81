// The float engine's table, rotation and projection.
#include "engine3d/float_engine.h"

#include <cmath>

#include "GFX2/GFX2.h"
#include "engine3d/angle_index.h"
#include "engine3d/float_to_int16.h"

namespace engine3d {

Point Lines[MAXPOLYS][POLYPOINTS];
Point Translated[MAXPOLYS][POLYPOINTS];
float Lookup[360][2];
std::int16_t Xoff, Yoff, Zoff;

namespace {

struct SinCos {
    float s, c;
};
SinCos at(std::int16_t degrees) {
    const int i = angle_index(degrees);
    return {Lookup[i][0], Lookup[i][1]};
}

}  // namespace

// Must run before the first RotatePoints: with the table still all zero, every turned y and z
// would come out 0.
void SetUpPoints() {
    for (int d = 0; d < 360; ++d) {
        const double r = GFX2::rad(float(d));
        Lookup[d][0] = float(std::sin(r));
        Lookup[d][1] = float(std::cos(r));
    }
}

// Each call starts again from Lines, so rounding does not build up from frame to frame. X turns in
// the y-z plane, then Y in the x-y plane, then Z in the x-z plane; another order would give
// another pose.
void RotatePoints(std::int16_t X, std::int16_t Y, std::int16_t Z) {
    const SinCos ax = at(X), ay = at(Y), az = at(Z);
    for (int f = 0; f < MAXPOLYS; ++f) {
        for (int c = 0; c < POLYPOINTS; ++c) {
            const Point& p = Lines[f][c];
            Point q{p.x, p.y * ax.c - p.z * ax.s, p.y * ax.s + p.z * ax.c};
            if (Y > 0) q = {q.x * ay.c - q.y * ay.s, q.x * ay.s + q.y * ay.c, q.z};
            if (Z > 0) q = {q.x * az.c + q.z * az.s, q.y, -q.x * az.s + q.z * az.c};
            Translated[f][c] = q;
        }
    }
}

void DrawPoints() {
    for (int f = 0; f < MAXPOLYS; ++f) {
        const Point* face = Translated[f];
        std::int16_t sx[POLYPOINTS], sy[POLYPOINTS];
        bool in_front = true;
        for (int c = 0; c < POLYPOINTS; ++c) {
            // Visible corners have negative depth. Truncation turns -0.5 into 0, which is rejected
            // too, so the divisions below never meet a zero. One such corner drops the whole face.
            const std::int16_t nz = float_to_int16(face[c].z + Zoff);
            if (nz >= 0) {
                in_front = false;
                break;
            }
            // As nz is negative, the picture is mirrored in both axes: x = 10 at nz = -128 lands
            // 20 columns left of Xoff.
            sx[c] = float_to_int16(face[c].x * 256 / nz + Xoff);
            sy[c] = float_to_int16(face[c].y * 256 / nz + Yoff);
        }
        if (!in_front) continue;
        DrawPoly(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3], PolygonColour, Vaddr);
    }
}

}  // namespace engine3d
