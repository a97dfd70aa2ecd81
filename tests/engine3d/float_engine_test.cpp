/*
 * Checks the float engine stage by stage: the sine table, the turning of points, projection with
 * its depth test, and the fly-in. The stages share globals: SetUpPoints fills Lookup, RotatePoints
 * turns Lines into Translated, and DrawPoints projects Translated around Xoff, Yoff and Zoff into
 * the screen at Vaddr. Tests set the globals they depend on before the call, as values from an
 * earlier test would carry over.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine3d/float_engine.h"
#include "engine3d/shapes.h"
#include "GFX2/GFX2.h"
#include "screen_fixture.h"

// The engine leaves its fill colour to the program that links it; the 9 in the checks below is
// this value.
const std::uint8_t engine3d::PolygonColour = 9;

namespace {

using engine3d::Point;

void expect_near(const Point& got, const Point& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4) << what;
}

TEST(FloatTable, HoldsSineAndCosineOfWholeDegrees) {
    engine3d::SetUpPoints();
    EXPECT_EQ(engine3d::Lookup[0][0], 0.0f);
    EXPECT_EQ(engine3d::Lookup[0][1], 1.0f);
    EXPECT_NEAR(engine3d::Lookup[30][0], 0.5f, 1e-6);
    EXPECT_NEAR(engine3d::Lookup[90][0], 1.0f, 1e-7);
    EXPECT_NEAR(engine3d::Lookup[90][1], 0.0f, 1e-7);
    EXPECT_NEAR(engine3d::Lookup[225][1], -0.70710678f, 1e-6);
}

struct FloatRotationCase {
    std::int16_t X, Y, Z;
    Point from, to;
};

// The second argument turns about z and the third about y. The last case pins the order: x, y, z
// would give (3, 2, -1) instead.
TEST(FloatRotation, TurnsAboutXThenZThenY) {
    engine3d::SetUpPoints();
    const std::vector<FloatRotationCase> cases = {
        {0, 0, 0, {3, -4, 5}, {3, -4, 5}},
        {90, 0, 0, {0, 10, 0}, {0, 0, 10}},
        {90, 0, 0, {0, 0, 10}, {0, -10, 0}},
        {0, 90, 0, {10, 0, 0}, {0, 10, 0}},
        {0, 0, 90, {10, 0, 0}, {0, 0, -10}},
        {0, 0, 90, {0, 0, 10}, {10, 0, 0}},
        // x: (1, -3, 2); z: (3, 1, 2); y: (2, 1, -3).
        {90, 90, 90, {1, 2, 3}, {2, 1, -3}},
    };
    for (const FloatRotationCase& c : cases) {
        engine3d::Lines[4][2] = c.from;
        engine3d::RotatePoints(c.X, c.Y, c.Z);
        expect_near(engine3d::Translated[4][2], c.to, "rotation");
    }
}

class FloatFrame : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine3d::SetUpPoints();
        engine3d::Vaddr = screen;
        engine3d::Xoff = 160;
        engine3d::Yoff = 100;
        engine3d::Zoff = -256;
        // A face with all corners on one point draws nothing, so only the face a test sets shows.
        for (auto& face : engine3d::Translated)
            for (auto& corner : face) corner = {0, 0, 0};
    }
    // z_odd moves the last corner alone, so a single corner can decide the depth test.
    static void square(int f, float z_odd) {
        auto* t = engine3d::Translated[f];
        t[0] = {-10, -10, 0};
        t[1] = {-10, 10, 0};
        t[2] = {10, 10, 0};
        t[3] = {10, -10, z_odd};
    }
};

TEST_F(FloatFrame, ProjectsAroundTheOffsetsInTheProgramsColour) {
    square(1, 0);
    engine3d::DrawPoints();  // x 10 lands at 150, y 10 at 90
    EXPECT_EQ(block(), picture([](int x, int y) { return in(x, 150, 170) && in(y, 90, 110) ? 9 : 0; }));
}

TEST_F(FloatFrame, AFaceIsDrawnOnlyWhenEveryTruncatedDepthIsBelowZero) {
    // With Zoff at -256, 255 gives -1 and is drawn; 255.5 gives -0.5, which truncates to 0 and
    // drops the whole face.
    const struct {
        float z_odd;
        bool drawn;
    } cases[] = {{255.0f, true}, {255.5f, false}, {256.0f, false}, {300.0f, false}};
    for (const auto& c : cases) {
        pc::fill(screen, 0, 0, 65536);
        square(2, c.z_odd);
        engine3d::DrawPoints();
        EXPECT_EQ(at(160, 100), c.drawn ? 9 : 0) << c.z_odd;
    }
}

TEST_F(FloatFrame, WhizzFliesSixtyFramesAndLeavesTheLastTurn) {
    GFX2::SetMCGA();
    for (int f = 0; f < engine3d::MAXPOLYS; ++f)
        for (int p = 0; p < engine3d::POLYPOINTS; ++p)
            engine3d::Lines[f][p] = {float(engine3d::five_face::cube10[f][p][0]),
                                     float(engine3d::five_face::cube10[f][p][1]),
                                     float(engine3d::five_face::cube10[f][p][2])};
    engine3d::Xoff = -260;
    std::int16_t deg = 100;
    // Sixty steps of 7 take Xoff from -260 to 160; sixty turns of 5 take deg from 100 to 400,
    // which is 40 modulo 360.
    engine3d::Whizz(2, deg);
    EXPECT_EQ(deg, 40);
    EXPECT_EQ(engine3d::Xoff, 160);
    EXPECT_EQ(engine3d::Zoff, -55);
    EXPECT_EQ(block(), picture([](int, int) { return 0; }));  // cleared after the copy
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 100 * 320 + 160), 9);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 0), 0);

    // Copied first, because the next RotatePoints overwrites Translated.
    const auto last = engine3d::Translated[3][1];
    engine3d::RotatePoints(35, 35, 35);  // 100 + 59 * 5, modulo 360
    expect_near(engine3d::Translated[3][1], last, "last turn");

    engine3d::Xoff = 350;
    // Direction 1 moves the other way: 350 - 60 * 7 = -70.
    engine3d::Whizz(1, deg);
    EXPECT_EQ(engine3d::Xoff, -70);
}

}  // namespace
