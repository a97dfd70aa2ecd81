// The float engine: a float sine/cosine table, rotation of up to five faces, projection
// around (Xoff, Yoff), a fill in one colour by edge intersection, and the fly-in.
#pragma once

#include <cstdint>

#include "engine3d/shape_table.h"
#include "engine3d/vaddr.h"

namespace engine3d {

struct Point {
    float x, y, z;
};

extern Point Lines[MAXPOLYS][POLYPOINTS];       // the shape, loaded by a handler
extern Point Translated[MAXPOLYS][POLYPOINTS];  // as turned by the last RotatePoints
extern float Lookup[360][2];                    // sine, cosine
extern std::int16_t Xoff, Yoff, Zoff;

// The colour of every face: a constant that each program defines.
extern const std::uint8_t PolygonColour;

void SetUpPoints();
void RotatePoints(std::int16_t X, std::int16_t Y, std::int16_t Z);
// Fills every face of Translated whose four corners lie in front, into Vaddr.
void DrawPoints();
// Fills rows from the top corner down to, not including, the bottom one, within rows
// 0 .. 198 and columns 0 .. 318.
void DrawPoly(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t x3, std::int16_t y3, std::int16_t x4, std::int16_t y4,
              std::uint8_t Col, std::uint16_t Where);
// 60 frames from the right towards the viewer, each copied to the display at once;
// sub 1 moves left, any other right. deg advances 5 a frame.
void Whizz(std::int16_t sub, std::int16_t& deg);

}  // namespace engine3d
