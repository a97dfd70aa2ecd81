// The flat shapes that the letter fly-in programs show beside the letters, five faces
// each in the plane z = 0.
#pragma once

#include "engine3d/shape_table.h"

namespace demos3d {

// A crossed face through (0, 7), (7, 0), (-7, 0), (0, -7), and four faces of no area
// along the axes.
extern const engine3d::ShapeTable5 shapeZ;
// shapeZ grown to 11.
extern const engine3d::ShapeTable5 shapeC;
// A 20 x 20 square held twice, and three faces of no area along its left, right and
// bottom edges.
extern const engine3d::ShapeTable5 shapeN;

}  // namespace demos3d
