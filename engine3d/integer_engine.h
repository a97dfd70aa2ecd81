// The integer engine: a 2.14 sine/cosine table, rotation of up to six faces, projection
// around (xoff, yoff), and a fill that adds each face's number to the pixels it covers,
// row by row within the clip rows ytopclip .. ybotclip.
#pragma once

#include <cstdint>

#include "engine3d/shape_table.h"
#include "engine3d/vaddr.h"

namespace engine3d {

struct IPoint {
    std::int16_t x, y, z;
};

extern IPoint lines[maxpolys][POLYPOINTS];       // the shape, loaded by a handler
extern IPoint translated[maxpolys][POLYPOINTS];  // as turned by the last rotatepoints1
extern std::int16_t lookup[360][2];              // sine, cosine times 16384
extern std::int16_t poly1[200][2];               // leftmost, rightmost column of each row
extern std::int16_t ytopclip, ybotclip;          // first and last row filled
extern std::int16_t zoff, xoff, yoff;

// Fills lookup with the rad of the graphics unit the program is built on.
void setuppoints1();
void rotatepoints1(std::int16_t x, std::int16_t y, std::int16_t z);
// Fills every face of translated whose four corners lie in front, into Vaddr.
void drawpoints1();
void drawpoly1(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
               std::int16_t x3, std::int16_t y3, std::int16_t x4, std::int16_t y4,
               std::uint8_t color, std::uint16_t where);
void doside(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
// Adds col to pixels x1 .. x2 - 1 of row y; offsets wrap inside the segment.
void Hline2(std::int16_t x1, std::int16_t x2, std::int16_t y, std::uint8_t col,
            std::uint16_t where);

}  // namespace engine3d
