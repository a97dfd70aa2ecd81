// The fly-in on the float engine: a shape comes in from the right, turning, then one
// extra frame and a prompt. Each handler is one FlyInRow. The faces' colour is the
// program's engine3d::PolygonColour.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine3d/shape_table.h"

namespace demos3d {

using Face = engine3d::ShapeTable5::value_type;

struct FlyInRow {
    // The faces copied into the float engine: a five-face table, or the first five
    // faces of a six-face one (std::span(table).first<5>()).
    std::span<const Face, engine3d::MAXPOLYS> faces;
    std::int16_t scale;
    void (*extra_frame)();    // shown after the fly-in, on cleared screens
    std::string_view prompt;  // printed at the end
};

// The usual extra frame: the shape as the fly-in left it, centred on column 160.
void CentredFrame();

// Runs the handler of the row on the program's screen engine3d::Vaddr.
void FlyIn(const FlyInRow& row);

}  // namespace demos3d
