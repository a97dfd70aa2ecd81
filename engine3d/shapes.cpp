// The shared shapes.
#include "engine3d/shapes.h"

namespace engine3d {

namespace {

// A box's faces z+, z-, x-, x+, y-, y+; each corner as the signs of (x, y, z).
constexpr int kBoxSigns[maxpolys][POLYPOINTS][POLYCORDS] = {
    {{-1, -1, +1}, {-1, +1, +1}, {+1, +1, +1}, {+1, -1, +1}},
    {{-1, -1, -1}, {-1, +1, -1}, {+1, +1, -1}, {+1, -1, -1}},
    {{-1, -1, -1}, {-1, +1, -1}, {-1, +1, +1}, {-1, -1, +1}},
    {{+1, -1, -1}, {+1, +1, -1}, {+1, +1, +1}, {+1, -1, +1}},
    {{+1, -1, +1}, {+1, -1, -1}, {-1, -1, -1}, {-1, -1, +1}},
    {{+1, +1, +1}, {+1, +1, -1}, {-1, +1, -1}, {-1, +1, +1}},
};

constexpr ShapeTable box(int hx, int hy, int hz) {
    const int half[POLYCORDS] = {hx, hy, hz};
    ShapeTable t{};
    for (int f = 0; f < maxpolys; ++f)
        for (int p = 0; p < POLYPOINTS; ++p)
            for (int k = 0; k < POLYCORDS; ++k)
                t[f][p][k] = std::int16_t(kBoxSigns[f][p][k] * half[k]);
    return t;
}

// Bars from the (-, -) to the (+, +) quadrant (faces 0, 3) and from (+, -) to (-, +)
// (faces 1, 4), 7 units off the diagonal, ends at L; faces 2 and 5 all at the origin.
constexpr ShapeTable bars(std::int16_t L) {
    const std::int16_t n = std::int16_t(-L);
    return {{{{{-7, n, -5}, {L, 7, -5}, {7, L, -5}, {n, -7, -5}}},
             {{{7, n, -5}, {n, 7, -5}, {-7, L, -5}, {L, -7, -5}}},
             {},
             {{{-7, n, 5}, {L, 7, 5}, {7, L, 5}, {n, -7, 5}}},
             {{{7, n, 5}, {n, 7, 5}, {-7, L, 5}, {L, -7, 5}}},
             {}}};
}

constexpr ShapeTable5 first_five(const ShapeTable& t) {
    ShapeTable5 five{};
    for (int f = 0; f < MAXPOLYS; ++f) five[f] = t[f];
    return five;
}

}  // namespace

constinit const ShapeTable cube4 = box(4, 4, 4);
constinit const ShapeTable d = box(5, 5, 5);
constinit const ShapeTable a = box(10, 10, 10);
constinit const ShapeTable cube10 = box(10, 10, 10);
constinit const ShapeTable cube12 = box(12, 12, 12);
constinit const ShapeTable c = box(10, 10, 3);
constinit const ShapeTable X = bars(10);
constinit const ShapeTable X1 = bars(15);

namespace five_face {
constinit const ShapeTable5 cube10 = first_five(engine3d::cube10);
}

}  // namespace engine3d
