// Shape tables: four-cornered faces, each corner (x, y, z) as signed 16-bit integers.
#pragma once

#include <array>
#include <cstdint>

namespace engine3d {

inline constexpr int maxpolys = 6;    // faces of a shape in the integer engine
inline constexpr int MAXPOLYS = 5;    // faces of a shape in the float engine
inline constexpr int POLYPOINTS = 4;  // corners of a face; edges 0-1, 1-2, 2-3, 3-0
inline constexpr int POLYCORDS = 3;   // x, y, z

template <int Faces>
using FaceTable =
    std::array<std::array<std::array<std::int16_t, POLYCORDS>, POLYPOINTS>, Faces>;
using ShapeTable = FaceTable<maxpolys>;
using ShapeTable5 = FaceTable<MAXPOLYS>;

}  // namespace engine3d
