// The integer engine's rotation and projection.
#include "engine3d/integer_engine.h"

#include "engine3d/angle_index.h"

namespace engine3d {

IPoint lines[maxpolys][POLYPOINTS];
IPoint translated[maxpolys][POLYPOINTS];
std::int16_t lookup[360][2];
std::int16_t zoff, xoff, yoff;

namespace {

// t * v in 2.14: the 32-bit product shifted right arithmetically (rounding down).
std::int16_t term(std::int16_t t, std::int16_t v) {
    // A table value of 16384 stands for 1 and returns v unchanged. Rounding down shows on negative
    // products: -8192 * 5 gives -3, not -2.
    return std::int16_t((std::int32_t(t) * v) >> 14);
}

std::int16_t sum(std::int16_t a, std::int16_t b) { return std::int16_t(a + b); }
std::int16_t difference(std::int16_t a, std::int16_t b) { return std::int16_t(a - b); }

struct SinCos {
    std::int16_t s, c;
};
SinCos at(std::int16_t degrees) {
    const int i = angle_index(degrees);
    return {lookup[i][0], lookup[i][1]};
}

// Perspective: (v * 256) / nz in 32 bits, held as 16-bit, moved to the centre.
std::int16_t project(std::int16_t v, std::int16_t nz, std::int16_t centre) {
    // The product needs 32 bits once v passes 127. nz must not be 0, which drawpoints1 makes sure
    // of before it calls.
    return sum(std::int16_t(std::int32_t(v) * 256 / nz), centre);
}

}  // namespace

// Turns lines into translated: first y in the x-z plane, then x in the y-z plane, then z in the
// x-y plane. The order is part of the result. lookup must have been filled by setuppoints1.
void rotatepoints1(std::int16_t x, std::int16_t y, std::int16_t z) {
    const SinCos ax = at(x), ay = at(y), az = at(z);
    for (int f = 0; f < maxpolys; ++f) {
        for (int c = 0; c < POLYPOINTS; ++c) {
            const IPoint& p = lines[f][c];
            // The sine is negated before the product, not after: with a sine of 8192 and p.x = 5
            // this gives -3, while negating the finished term would give -2.
            IPoint q{sum(term(ay.c, p.x), term(ay.s, p.z)), p.y,
                     sum(term(std::int16_t(-ay.s), p.x), term(ay.c, p.z))};
            // An angle of 0 would multiply by 1 and 0 and change nothing, so leaving the step out
            // only saves work.
            if (x != 0)
                q = {q.x, difference(term(ax.c, q.y), term(ax.s, q.z)),
                     sum(term(ax.s, q.y), term(ax.c, q.z))};
            if (z != 0)
                q = {difference(term(az.c, q.x), term(az.s, q.y)),
                     sum(term(az.s, q.x), term(az.c, q.y)), q.z};
            translated[f][c] = q;
        }
    }
}

void drawpoints1() {
    for (int f = 0; f < maxpolys; ++f) {
        const IPoint* face = translated[f];
        std::int16_t sx[POLYPOINTS], sy[POLYPOINTS];
        bool in_front = true;
        for (int c = 0; c < POLYPOINTS; ++c) {
            const std::int16_t nz = sum(face[c].z, zoff);
            // Depths in front are negative; stopping at 0 and above also keeps zero out of the
            // division. A single such corner drops the face.
            if (nz >= 0) {
                in_front = false;
                break;
            }
            sx[c] = project(face[c].x, nz, xoff);
            sy[c] = project(face[c].y, nz, yoff);
        }
        if (!in_front) continue;
        // The face number is the amount added to each pixel, so where faces 1 and 3 overlap the
        // pixel rises by 4, and face 0 adds nothing. Sums do not depend on order, hence no sorting
        // by depth.
        drawpoly1(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3], std::uint8_t(f), Vaddr);
    }
}

}  // namespace engine3d
