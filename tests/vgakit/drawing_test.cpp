/*
 * Checks the drawing routines by the pixels they leave. The fixture clears the virtual screen to
 * 0, and drawn() collects the coordinates that are no longer 0, so a test compares a whole shape
 * and catches stray pixels too. Tests that care about colours read single pixels with GetPixel, or
 * with pc::peek where the address itself matters.
 */
#include <set>
#include <utility>

#include "vgakit_fixture.h"

namespace {

using namespace vgakit;
using Points = std::set<std::pair<int, int>>;

class Drawing : public VgakitTest {
protected:
    void SetUp() override {
        VgakitTest::SetUp();
        SetUpVirtual();
        Cls(0, Vaddr);
    }

    // Every pixel of the screen at Vaddr that is not 0.
    static Points drawn() {
        // A set keeps no drawing order and holds each point once, so lines drawn from either end
        // can compare equal.
        Points points;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if (GetPixel(std::int16_t(x), std::int16_t(y), Vaddr) != 0) points.insert({x, y});
        return points;
    }
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Points points;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Line2Cases : public Drawing, public ::testing::WithParamInterface<LineCase> {};

TEST_P(Line2Cases, SetsThePointsOfTheLineWhicheverEndComesFirst) {
    const LineCase& c = GetParam();
    Line2(std::int16_t(c.x1), std::int16_t(c.y1), std::int16_t(c.x2), std::int16_t(c.y2), 7, Vaddr);
    EXPECT_EQ(drawn(), c.points);
    // Without this the points of the first call would remain and hide any that the second one
    // misses.
    Cls(0, Vaddr);
    Line2(std::int16_t(c.x2), std::int16_t(c.y2), std::int16_t(c.x1), std::int16_t(c.y1), 7, Vaddr);
    EXPECT_EQ(drawn(), c.points);
}

// Ties need care: halfway from 0,0 to 2,1 the true row is 0.5, and row 1 is expected whichever end
// comes first. RisingYMajor has its tie in row 2, at column 4.5, and expects column 5.
INSTANTIATE_TEST_SUITE_P(
    Table, Line2Cases,
    ::testing::Values(
        LineCase{"XMajor", 0, 0, 10, 4,
                 {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {7, 3}, {8, 3}, {9, 4}, {10, 4}}},
        LineCase{"MinorAxisStepsAtDZero", 0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
        LineCase{"YMajor", 0, 0, 4, 10,
                 {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 7}, {3, 8}, {4, 9}, {4, 10}}},
        LineCase{"OnePoint", 50, 60, 50, 60, {{50, 60}}},
        LineCase{"DiagonalIsXMajor", 10, 20, 13, 17, {{10, 20}, {11, 19}, {12, 18}, {13, 17}}},
        LineCase{"Horizontal", 3, 5, 6, 5, {{3, 5}, {4, 5}, {5, 5}, {6, 5}}},
        LineCase{"Vertical", 8, 2, 8, 4, {{8, 2}, {8, 3}, {8, 4}}},
        LineCase{"RisingYMajor", 5, 4, 4, 0, {{4, 0}, {4, 1}, {5, 2}, {5, 3}, {5, 4}}}),
    [](const ::testing::TestParamInfo<LineCase>& c) { return std::string(c.param.name); });

// Line is given no screen, so the virtual one has to stay empty.
TEST_F(Drawing, LineDrawsOnTheDisplay) {
    Line(0, 0, 2, 1, 9);
    EXPECT_EQ(GetPixel(1, 1, pc::kVideoSegment), 9);
    EXPECT_EQ(GetPixel(1, 0, pc::kVideoSegment), 0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Drawing, FunnyLineRunsItsColoursFrom50To100AndStartsEachCallAt50) {
    Funny_Line(0, 0, 59, 0, Vaddr);
    // Pixel 50 gets 100 and pixel 51 starts over at 50, so from there on the colour is x - 1.
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(GetPixel(std::int16_t(x), 0, Vaddr), x < 51 ? 50 + x : x - 1) << x;
    Funny_Line(0, 1, 1, 1, Vaddr);
    EXPECT_EQ(GetPixel(0, 1, Vaddr), 50);
    EXPECT_EQ(GetPixel(1, 1, Vaddr), 51);
}

TEST_F(Drawing, HlineFillsFromX1UpToButNotX2) {
    // Lengths 3, 4 and 0 cover an odd count, an even count and an empty line.
    Hline(10, 13, 5, 6, Vaddr);
    Hline(20, 24, 5, 7, Vaddr);
    Hline(30, 30, 5, 8, Vaddr);
    EXPECT_EQ(drawn(), (Points{{10, 5}, {11, 5}, {12, 5}, {20, 5}, {21, 5}, {22, 5}, {23, 5}}));
}

TEST_F(Drawing, PixelsReadBackAndBothStoresAgree) {
    PutPixel(100, 50, 200, Vaddr);
    PutPixel2(101, 50, 201, Vaddr);
    EXPECT_EQ(GetPixel(100, 50, Vaddr), 200);
    EXPECT_EQ(GetPixel(101, 50, Vaddr), 201);
    EXPECT_EQ(pc::peek(Vaddr, 50 * 320 + 101), 201);
}

TEST_F(Drawing, OffScreenPointsWrapInsideTheSegment) {
    PutPixel(-1, 0, 3, Vaddr);      // offset FFFFh
    PutPixel(0, 205, 4, Vaddr);     // 65600 wraps to 64
    PutPixel2(-1, -1, 5, Vaddr);    // -321 wraps to FEBFh
    EXPECT_EQ(pc::peek(Vaddr, 0xFFFF), 3);
    EXPECT_EQ(GetPixel(64, 0, Vaddr), 4);
    EXPECT_EQ(pc::peek(Vaddr, 0xFEBF), 5);
    // Reading wraps like writing: column -1 finds the 3 stored at offset FFFFh.
    EXPECT_EQ(GetPixel(-1, 0, Vaddr), 3);
}

}  // namespace
