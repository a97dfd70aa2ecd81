#include <gtest/gtest.h>

#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "screen_fixture.h"

namespace {

class IntegerFrame : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine3d::setuppoints1();
        engine3d::Vaddr = screen;
        engine3d::xoff = 160;
        engine3d::yoff = 100;
        engine3d::zoff = -500;
        engine3d::ytopclip = 0;
        engine3d::ybotclip = 199;
        for (auto& face : engine3d::translated)
            for (auto& corner : face) corner = {0, 0, 0};
    }
    // Face f as a square of half-size 64 at depth z, one corner at depth z_odd.
    static void square(int f, std::int16_t z, std::int16_t z_odd) {
        auto* t = engine3d::translated[f];
        t[0] = {-64, -64, z};
        t[1] = {-64, 64, z};
        t[2] = {64, 64, z};
        t[3] = {64, -64, z_odd};
    }
};

TEST_F(IntegerFrame, AFaceIsDrawnOnlyWithAllFourCornersInFront) {
    const struct {
        std::int16_t z_odd;
        bool drawn;
    } cases[] = {{499, true}, {500, false}, {600, false}, {-300, true}};
    for (const auto& c : cases) {
        pc::fill(screen, 0, 0, 65536);
        square(3, 0, c.z_odd);
        engine3d::drawpoints1();
        EXPECT_EQ(at(160, 100), c.drawn ? 3 : 0) << c.z_odd;
    }
}

TEST_F(IntegerFrame, ProjectsAroundTheCentreAndFaceZeroAddsNothing) {
    square(0, 12, 12);  // nz -488: 64 * 256 / -488 = -33
    square(2, 12, 12);
    engine3d::xoff = 100;
    engine3d::yoff = 50;
    engine3d::drawpoints1();
    // Positive x lands left of the centre, positive y above it.
    EXPECT_EQ(block(), picture([](int x, int y) { return in(x, 67, 133) && in(y, 17, 84) ? 2 : 0; }));
}

// The cube a x 8 turned 90 degrees about y: face 2 in front (columns 112 .. 208, rows
// 52 .. 148), face 3 behind (125 .. 195, 65 .. 135), faces 0 and 1 at the sides, 4 and 5
// below and above; the sides run at 45 degrees between the two squares.
TEST_F(IntegerFrame, CubeTurnedAQuarterAboutY) {
    for (int f = 0; f < engine3d::maxpolys; ++f)
        for (int p = 0; p < engine3d::POLYPOINTS; ++p)
            engine3d::lines[f][p] = {std::int16_t(engine3d::a[f][p][0] * 8),
                                     std::int16_t(engine3d::a[f][p][1] * 8),
                                     std::int16_t(engine3d::a[f][p][2] * 8)};
    engine3d::rotatepoints1(0, 90, 0);
    engine3d::drawpoints1();
    const auto expected = picture([](int x, int y) {
        if (!in(x, 112, 208)) return 0;
        if (y == 52) return 2 + 5;
        if (in(y, 53, 65)) return x < y + 60 ? 2 : x < 260 - y ? 2 + 5 : 2 + 1;
        if (in(y, 65, 136)) {
            const int middle = y == 65 ? 3 + 5 : y == 135 ? 3 + 4 : 3;
            return x < 125 ? 2 : x < 195 ? 2 + middle : 2 + 1;
        }
        if (in(y, 136, 148)) return x < 260 - y ? 2 : x < y + 60 ? 2 + 4 : 2 + 1;
        if (y == 148) return 2 + 4;
        return 0;
    });
    EXPECT_EQ(block(), expected);
}

}  // namespace
