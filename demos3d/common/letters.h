// The letters of DORFKLED: five flat faces each in the plane z = 0, x and y within
// -10 .. 10, shared by the letter fly-in programs.
#pragma once

#include "engine3d/shape_table.h"

namespace demos3d {

extern const engine3d::ShapeTable5 letterD;
extern const engine3d::ShapeTable5 letterO;
extern const engine3d::ShapeTable5 letterR;
extern const engine3d::ShapeTable5 letterF;
extern const engine3d::ShapeTable5 letterK;
extern const engine3d::ShapeTable5 letterL;
extern const engine3d::ShapeTable5 letterE;

}  // namespace demos3d
