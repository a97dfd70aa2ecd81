/*
 * Checks the shape tables as plain data, without drawing. The boxes share one loop of rules that
 * hold for a box with half-sizes h, while the crossed bars are compared with complete literal
 * tables. The tests only read the tables, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "engine3d/shapes.h"

namespace {

using engine3d::ShapeTable;
using Corner = std::array<std::int16_t, 3>;

TEST(Shapes, BoxesHoldTheirPlanesAndOutlines) {
    const struct {
        const char* name;
        const ShapeTable& table;
        std::int16_t h[3];
    } boxes[] = {{"cube4", engine3d::cube4, {4, 4, 4}},    {"d", engine3d::d, {5, 5, 5}},
                 {"a", engine3d::a, {10, 10, 10}},         {"cube10", engine3d::cube10, {10, 10, 10}},
                 {"cube12", engine3d::cube12, {12, 12, 12}}, {"c", engine3d::c, {10, 10, 3}}};
    // Faces z+, z-, x-, x+, y-, y+: the axis and sign each face holds.
    const int axis[6] = {2, 2, 0, 0, 1, 1};
    // Face 4 pairs axis 1 with sign -1, so in c, where h[1] is 10, its four corners must have y =
    // -10.
    const int sign[6] = {1, -1, -1, 1, -1, 1};
    for (const auto& b : boxes) {
        std::map<Corner, int> uses;
        for (int f = 0; f < 6; ++f) {
            for (int p = 0; p < 4; ++p) {
                const Corner& k = b.table[f][p];
                const Corner& next = b.table[f][(p + 1) % 4];
                EXPECT_EQ(k[axis[f]], sign[f] * b.h[axis[f]]) << b.name << " face " << f;
                for (int i = 0; i < 3; ++i) EXPECT_EQ(std::abs(k[i]), b.h[i]) << b.name;
                // Neighbouring corners, corner 3 being followed by corner 0, must differ in
                // exactly one coordinate. A face listed in zigzag order would cross a diagonal and
                // change two.
                int changed = 0;
                for (int i = 0; i < 3; ++i) changed += k[i] != next[i];
                EXPECT_EQ(changed, 1) << b.name << " face " << f << " corner " << p;
                ++uses[k];
            }
        }
        // Six faces of four corners make 24 uses, which a closed box spreads over eight corners
        // with three faces meeting at each.
        EXPECT_EQ(uses.size(), 8u) << b.name;
        for (const auto& [corner, n] : uses) EXPECT_EQ(n, 3) << b.name;
    }
    // The loop would accept a face that begins at another corner or runs the other way round;
    // these lines fix some actual positions.
    EXPECT_EQ(engine3d::d[4][0], (Corner{5, -5, 5}));
    EXPECT_EQ(engine3d::c[2][2], (Corner{-10, 10, 3}));
    EXPECT_EQ(engine3d::a[0][0], (Corner{-10, -10, 10}));
    EXPECT_EQ(engine3d::a[5][1], (Corner{10, 10, -10}));
}

TEST(Shapes, AAndCube10AreEqualButSeparateTables) {
    EXPECT_EQ(engine3d::a, engine3d::cube10);
    EXPECT_NE(&engine3d::a, &engine3d::cube10);
    for (int f = 0; f < engine3d::MAXPOLYS; ++f)
        EXPECT_EQ(engine3d::five_face::cube10[f], engine3d::cube10[f]) << f;
}

// Faces 2 and 5 are given as empty, so their corners must be all zero.
TEST(Shapes, CrossedBars) {
    const ShapeTable x = {{{{{-7, -10, -5}, {10, 7, -5}, {7, 10, -5}, {-10, -7, -5}}},
                           {{{7, -10, -5}, {-10, 7, -5}, {-7, 10, -5}, {10, -7, -5}}},
                           {},
                           {{{-7, -10, 5}, {10, 7, 5}, {7, 10, 5}, {-10, -7, 5}}},
                           {{{7, -10, 5}, {-10, 7, 5}, {-7, 10, 5}, {10, -7, 5}}},
                           {}}};
    const ShapeTable x1 = {{{{{-7, -15, -5}, {15, 7, -5}, {7, 15, -5}, {-15, -7, -5}}},
                            {{{7, -15, -5}, {-15, 7, -5}, {-7, 15, -5}, {15, -7, -5}}},
                            {},
                            {{{-7, -15, 5}, {15, 7, 5}, {7, 15, 5}, {-15, -7, 5}}},
                            {{{7, -15, 5}, {-15, 7, 5}, {-7, 15, 5}, {15, -7, 5}}},
                            {}}};
    EXPECT_EQ(engine3d::X, x);
    EXPECT_EQ(engine3d::X1, x1);
}

}  // namespace
