/*
 * Checks the integer fill, which adds a face's colour to the pixels instead of replacing them.
 * drawpoly1 traces the edges into poly1 as a leftmost and rightmost column for each row, and
 * Hline2 adds the colour along such a span, leaving out its right end. The globals ytopclip and
 * ybotclip limit the rows, so each test starts from the full window.
 */
#include <gtest/gtest.h>

#include "engine3d/integer_engine.h"
#include "screen_fixture.h"

namespace {

using engine3d::drawpoly1;

class IntegerFill : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine3d::ytopclip = 0;
        engine3d::ybotclip = 199;
    }
};

TEST_F(IntegerFill, SquareFillsTopAndBottomRowsButNotTheRightColumn) {
    drawpoly1(10, 10, 20, 10, 20, 20, 10, 20, 3, screen);
    EXPECT_EQ(block(), picture([](int x, int y) { return in(x, 10, 20) && in(y, 10, 21) ? 3 : 0; }));
}

TEST_F(IntegerFill, DiamondWidensThenNarrowsByOneColumnARow) {
    drawpoly1(50, 10, 60, 20, 50, 30, 40, 20, 1, screen);
    EXPECT_EQ(block(), picture([](int x, int y) {
                  const int half = 10 - (y < 20 ? 20 - y : y - 20);
                  return in(y, 10, 31) && in(x, 50 - half, 50 + half) ? 1 : 0;
              }));
}

TEST_F(IntegerFill, TruncatedSlopeFallsShortOfTheEdgesEnd) {
    // (10, 0) to (13, 7): 3 * 128 / 7 = 54 a row, reaching columns 10 10 10 11 11 12 12 12.
    drawpoly1(10, 0, 13, 7, 4, 7, 4, 0, 1, screen);
    // Row 7 has moved 7 * 54 = 378 parts of 128, or 2.95 columns, and so ends at 12 instead of 13.
    // These columns are themselves left unfilled.
    const int right[8] = {10, 10, 10, 11, 11, 12, 12, 12};
    EXPECT_EQ(block(), picture([&](int x, int y) { return y < 8 && in(x, 4, right[y]) ? 1 : 0; }));
}

TEST_F(IntegerFill, OverlapsAddAndFaceZeroChangesNothing) {
    drawpoly1(10, 10, 20, 10, 20, 20, 10, 20, 1, screen);
    drawpoly1(15, 15, 25, 15, 25, 25, 15, 25, 3, screen);
    drawpoly1(0, 0, 100, 0, 100, 100, 0, 100, 0, screen);
    EXPECT_EQ(at(12, 12), 1);
    EXPECT_EQ(at(17, 17), 4);
    EXPECT_EQ(at(22, 22), 3);
    pc::poke(screen, 40 * 320 + 40, 254);
    drawpoly1(40, 40, 42, 40, 42, 41, 40, 41, 5, screen);
    // 254 + 5 = 259, which a byte keeps as 3.
    EXPECT_EQ(at(40, 40), 3);  // modulo 256
}

TEST_F(IntegerFill, FillsOnlyRowsOfTheClipWindow) {
    // A top below the bottom, as in 101 and 100, leaves no row to fill; its expected range 1 to 0
    // is empty too. In the last case the square's own end at row 20 is the limit.
    const struct {
        std::int16_t top, bottom;
        int first, last;
    } cases[] = {{12, 15, 12, 15}, {101, 100, 1, 0}, {0, 11, 10, 11}, {19, 300, 19, 20}};
    for (const auto& c : cases) {
        pc::fill(screen, 0, 0, 65536);
        engine3d::ytopclip = c.top;
        engine3d::ybotclip = c.bottom;
        drawpoly1(10, 10, 20, 10, 20, 20, 10, 20, 3, screen);
        EXPECT_EQ(block(), picture([&](int x, int y) {
                      return in(x, 10, 20) && y >= c.first && y <= c.last ? 3 : 0;
                  }))
            << c.top << ".." << c.bottom;
    }
}

TEST_F(IntegerFill, RowsPastTheScreenAreNeitherFilledNorStored) {
    // With the window open to row 300, the cut after row 199 is left to the fill itself.
    engine3d::ybotclip = 300;
    drawpoly1(10, 190, 20, 190, 20, 260, 10, 260, 2, screen);
    EXPECT_EQ(block(), picture([](int x, int y) { return in(x, 10, 20) && y >= 190 ? 2 : 0; }));
}

TEST_F(IntegerFill, RowsStillHoldingTheResetValuesDrawNothing) {
    // All corners on one point: the row keeps leftmost 32766, rightmost -32767.
    drawpoly1(160, 100, 160, 100, 160, 100, 160, 100, 5, screen);
    engine3d::Hline2(32766, -32767, 100, 5, screen);
    // A span whose ends are equal is empty, since the right end is left out.
    engine3d::Hline2(7, 7, 100, 5, screen);
    EXPECT_EQ(block(), picture([](int, int) { return 0; }));
    EXPECT_EQ(engine3d::poly1[100][0], 32766);
    EXPECT_EQ(engine3d::poly1[100][1], -32767);
}

TEST_F(IntegerFill, SpanOffsetsWrapInsideTheSegment) {
    // 204 * 320 + 254 = 65534, so the four pixels land on 65534, 65535, 0 and 1. Hline2 itself
    // does not stop at row 199.
    engine3d::Hline2(254, 258, 204, 6, screen);  // 65534 .. 65537
    EXPECT_EQ(pc::peek(screen, 0xFFFE), 6);
    EXPECT_EQ(pc::peek(screen, 0xFFFF), 6);
    EXPECT_EQ(pc::peek(screen, 0), 6);
    EXPECT_EQ(pc::peek(screen, 1), 6);
    EXPECT_EQ(pc::peek(screen, 2), 0);
}

}  // namespace
