/*
 * Turns one corner of the integer engine's cube through known angles and compares the result with
 * exact integers. Each case writes its start point into lines, calls rotatepoints1 and reads the
 * same slot back from translated; the lookup table is built once beforehand.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "engine3d/integer_engine.h"

namespace {

using engine3d::IPoint;

std::tuple<int, int, int> xyz(const IPoint& p) { return {p.x, p.y, p.z}; }

struct RotationCase {
    std::int16_t x, y, z;
    IPoint from, to;
};

TEST(IntegerRotation, TurnsCornersAboutYThenXThenZ) {
    engine3d::setuppoints1();
    const std::vector<RotationCase> cases = {
        {0, 0, 0, {3, -4, 5}, {3, -4, 5}},
        {0, 90, 0, {10, 0, 0}, {0, 0, -10}},
        {0, 90, 0, {0, 0, 10}, {10, 0, 0}},
        {90, 0, 0, {0, 10, 0}, {0, 0, 10}},
        {90, 0, 0, {0, 0, 10}, {0, -10, 0}},
        {0, 0, 90, {10, 0, 0}, {0, 10, 0}},
        {0, 0, 90, {0, 10, 0}, {-10, 0, 0}},
        // 2.14 terms round down: -42567 >> 14 is -3, 24576 >> 14 is 1.
        {0, 30, 0, {-3, 0, 0}, {-3, 0, 1}},
        // y: (86, 0, -50); then x: (86, 25, -44); then z: (62, 64, -44).
        {30, 30, 30, {100, 0, 0}, {62, 64, -44}},
    };
    for (const RotationCase& c : cases) {
        // Face 5, corner 3 is the last corner of a six-face table, so a loop that stops short
        // would leave it unturned.
        engine3d::lines[5][3] = c.from;
        engine3d::rotatepoints1(c.x, c.y, c.z);
        EXPECT_EQ(xyz(engine3d::translated[5][3]), xyz(c.to))
            << c.x << " " << c.y << " " << c.z << " from " << c.from.x << "," << c.from.y << ","
            << c.from.z;
    }
}

}  // namespace
