// The shared shapes: boxes and crossed bars, each a table of its own.
#pragma once

#include "engine3d/shape_table.h"

namespace engine3d {

extern const ShapeTable cube4;   // cube, half-size 4
extern const ShapeTable d;       // cube, half-size 5
extern const ShapeTable a;       // cube, half-size 10
extern const ShapeTable cube10;  // cube, half-size 10: the values of a, another table
extern const ShapeTable cube12;  // cube, half-size 12
extern const ShapeTable c;       // flat box 20 x 20 x 6
extern const ShapeTable X;       // two crossed bars at z = -5 and z = +5, ends at 10
extern const ShapeTable X1;      // the same, ends at 15

namespace five_face {
extern const ShapeTable5 cube10;  // the first five faces of the six-face cube10
}

}  // namespace engine3d
