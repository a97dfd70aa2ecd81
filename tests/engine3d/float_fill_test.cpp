/*
 * Compares the whole screen with a computed picture after DrawPoly fills four corners given in
 * order around the shape, on screen, partly off it and at the limits of 16 bits.
 */
#include <gtest/gtest.h>

#include "engine3d/float_engine.h"
#include "screen_fixture.h"

namespace {

using engine3d::DrawPoly;
using FloatFill = ScreenTest;

TEST_F(FloatFill, SquareLeavesOutItsBottomRowAndRightColumn) {
    DrawPoly(10, 10, 20, 10, 20, 20, 10, 20, 7, screen);
    EXPECT_EQ(block(), picture([](int x, int y) { return in(x, 10, 20) && in(y, 10, 20) ? 7 : 0; }));
}

TEST_F(FloatFill, DiamondRowsRunBetweenTheirEdgeCrossings) {
    DrawPoly(50, 10, 60, 20, 50, 30, 40, 20, 7, screen);
    EXPECT_EQ(block(), picture([](int x, int y) {
                  // Row 15 has half 5 and fills columns 45 to 54; at the top corner half is 0 and
                  // the row stays empty.
                  const int half = 10 - (y < 20 ? 20 - y : y - 20);
                  return in(y, 10, 30) && in(x, 50 - half, 50 + half) ? 7 : 0;
              }));
}

TEST_F(FloatFill, CutsAtTheScreenWithoutRow199OrColumn319) {
    DrawPoly(-20, -20, 400, -20, 400, 250, -20, 250, 7, screen);
    EXPECT_EQ(block(), picture([](int x, int y) { return x < 319 && y < 199 ? 7 : 0; }));
}

TEST_F(FloatFill, PolygonsWhollyAboveOrBelowTheScreenDrawNothing) {
    DrawPoly(10, 200, 20, 200, 20, 230, 10, 230, 7, screen);
    DrawPoly(10, -30, 20, -30, 20, -1, 10, -1, 7, screen);
    EXPECT_EQ(block(), picture([](int, int) { return 0; }));
}

TEST_F(FloatFill, CornersAtTheEndsOfTheRangeStillCutRowsCorrectly) {
    // (150 + 32768) * 65535 passes 32 bits.
    DrawPoly(-32768, -32768, 32767, 150, 32767, 32767, -32768, 150, 7, screen);
    // On rows 0 to 198 the slanted edges run far outside columns 0 to 319, so the picture is that
    // of a polygon covering the screen.
    EXPECT_EQ(block(), picture([](int x, int y) { return x < 319 && y < 199 ? 7 : 0; }));
}

}  // namespace
