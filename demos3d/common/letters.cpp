// Each letter is drawn as it stands at the end of a fly-in, turned 295 degrees on all
// three axes: in glyph coordinates u to the right and v up, 14 wide and 20 high, strokes
// 4 thick. That turn and the projection carry model -y to the right and model -x up
// (leaning some ten degrees), so a glyph corner (u, v) is the model corner (-v, -u, 0).
// A letter of fewer than five faces fills the rest with faces at the origin, which
// draw nothing.
#include "demos3d/common/letters.h"

#include <initializer_list>

namespace demos3d {

namespace {

struct GlyphCorner {
    std::int16_t u, v;
};
using GlyphFace = std::array<GlyphCorner, engine3d::POLYPOINTS>;

constexpr GlyphFace Bar(std::int16_t u0, std::int16_t v0, std::int16_t u1, std::int16_t v1) {
    return {{{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}};
}

constexpr engine3d::ShapeTable5 Letter(std::initializer_list<GlyphFace> faces) {
    engine3d::ShapeTable5 table{};
    std::size_t f = 0;
    for (const GlyphFace& face : faces) {
        for (std::size_t p = 0; p < face.size(); ++p)
            table[f][p] = {std::int16_t(-face[p].v), std::int16_t(-face[p].u), 0};
        ++f;
    }
    return table;
}

constexpr GlyphFace kStem = Bar(-7, -10, -3, 10);
// The bevelled top and bottom of a round letter's right half.
constexpr GlyphFace kTopRight = {{{-3, 6}, {-3, 10}, {3, 10}, {7, 6}}};
constexpr GlyphFace kBottomRight = {{{-3, -6}, {-3, -10}, {3, -10}, {7, -6}}};
// Straight sides between bevels, reaching one unit into them on the inside so that no
// seam shows where the fill leaves a face's bottom row open.
constexpr GlyphFace kRightSide = {{{3, -7}, {3, 7}, {7, 6}, {7, -6}}};
constexpr GlyphFace kLeftSide = {{{-7, -6}, {-7, 6}, {-3, 7}, {-3, -7}}};

}  // namespace

constexpr engine3d::ShapeTable5 letterD =
    Letter({kStem, kTopRight, kRightSide, kBottomRight});
constexpr engine3d::ShapeTable5 letterO =
    Letter({{{{-7, 6}, {-3, 10}, {3, 10}, {7, 6}}}, kLeftSide, kRightSide,
            {{{-7, -6}, {-3, -10}, {3, -10}, {7, -6}}}});
constexpr engine3d::ShapeTable5 letterR =
    Letter({kStem, kTopRight, Bar(3, 2, 7, 6), {{{-3, -2}, {-3, 2}, {7, 2}, {3, -2}}},
            {{{-1, -2}, {3, -2}, {7, -10}, {3, -10}}}});
constexpr engine3d::ShapeTable5 letterF = Letter({kStem, Bar(-3, 6, 7, 10), Bar(-3, -1, 4, 3)});
constexpr engine3d::ShapeTable5 letterK =
    Letter({kStem, {{{-3, -3}, {7, 10}, {2, 10}, {-3, 4}}},
            {{{-1, 2}, {3, 4}, {7, -10}, {2, -10}}}});
constexpr engine3d::ShapeTable5 letterL = Letter({kStem, Bar(-3, -10, 7, -6)});
constexpr engine3d::ShapeTable5 letterE =
    Letter({kStem, Bar(-3, 6, 7, 10), Bar(-3, -2, 5, 2), Bar(-3, -10, 7, -6)});

}  // namespace demos3d
