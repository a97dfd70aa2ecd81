// The 8.8 fixed-point scaler: which rows and columns it writes and which source rows
// and columns it takes.
#include <ostream>

#include "tests/zoom/zoom_fixture.h"

namespace {

using vgakit::Vaddr;
using vgakit::Vaddr2;

// Lies above the source rows 0 to 199 that the row test paints, so a pixel still holding it was
// not written.
constexpr std::uint8_t kUntouched = 0xEE;

struct Rect {
    const char* name;
    std::int16_t x, y, w, h;
    int first_row, last_row;  // source rows of the first and last drawn rows
    friend std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.name; }
};

class ScaleRowsTest : public ZoomTest, public ::testing::WithParamInterface<Rect> {};

// h - 1 rows from (x, y); the first row already one step into the picture; no row past 199.
TEST_P(ScaleRowsTest, DrawsOneRowFewerThanItsHeightFromTheRowsItSteps) {
    const Rect& r = GetParam();
    // Each source pixel holds its row number, so a drawn pixel tells which row it came from.
    paint(Vaddr, [](int, int y) { return y; });
    paint(Vaddr2, [](int, int) { return kUntouched; });
    zoom::scale(r.x, r.y, r.w, r.h, 320, 200, Vaddr, Vaddr2);
    const int rows = r.h - 1;
    int changed = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + rows;
            const bool written = at(Vaddr2, x, y) != kUntouched;
            // Compares both ways: a gap inside the rectangle fails just as a stray write outside
            // does.
            EXPECT_EQ(written, inside) << x << "," << y;
            changed += written;
        }
    EXPECT_EQ(changed, r.w * rows);
    EXPECT_EQ(at(Vaddr2, r.x, r.y), r.first_row);
    EXPECT_EQ(at(Vaddr2, r.x + r.w - 1, r.y + rows - 1), r.last_row);
}

// The expected rows fit a step of 200 * 256 / (h - 1), in 1/256 of a row with its low bits
// cleared. Height 182 gives 280: the first row is 280 / 256 = 1 and the last 181 * 280 / 256 =
// 197. Height 3 steps by 100 rows, to 100 and then 200, which is held at 199.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaleRowsTest,
                         ::testing::Values(Rect{"smallest_frame", 142, 89, 36, 22, 9, 199},
                                           Rect{"largest_frame", 14, 9, 292, 182, 1, 197},
                                           Rect{"full_size_starts_at_row_1", 0, 0, 320, 201, 1,
                                                199},
                                           Rect{"one_row_is_limited_to_199", 3, 4, 10, 2, 199, 199},
                                           Rect{"two_rows", 5, 5, 10, 3, 100, 199}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(ZoomTest, ColumnsStepByTheWidthRatioWithItsLowBitsCleared) {
    // Halved because columns up to 319 don't fit in a byte; two neighbouring source columns
    // therefore look the same.
    paint(Vaddr, [](int x, int) { return x / 2; });
    struct Case {
        std::int16_t w;
        int column, source_column;
    };
    // w 292: step 280 (not 280.5); w 36: step 2272 (not 2275.6).
    const Case cases[] = {{292, 0, 0}, {292, 1, 1},   {292, 100, 109}, {292, 291, 318},
                          {36, 1, 8},  {36, 35, 310}, {320, 0, 0},     {320, 319, 319}};
    // Column c comes from c * step / 256, so column 35 at width 36 takes 35 * 2272 / 256 = 310.
    // Unlike the rows, the columns start at source column 0.
    for (const Case& c : cases) {
        zoom::scale(0, 0, c.w, 10, 320, 200, Vaddr, Vaddr2);
        EXPECT_EQ(at(Vaddr2, c.column, 0), c.source_column / 2)
            << "w " << c.w << " column " << c.column;
    }
}

TEST_F(ZoomTest, SizeWithoutColumnsOrRowsDrawsNothing) {
    paint(Vaddr, [](int x, int y) { return x + y; });
    struct Size {
        std::int16_t w, h;
    };
    // One row fewer than the height is drawn, so a height of 1 already draws nothing, while a
    // width must be 0 or less.
    for (const Size s : {Size{0, 50}, Size{-4, 50}, Size{50, 1}, Size{50, 0}, Size{50, -3}}) {
        // Painted afresh for each size, so a write by one case can't show up in the next.
        paint(Vaddr2, [](int, int) { return kUntouched; });
        zoom::scale(100, 100, s.w, s.h, 320, 200, Vaddr, Vaddr2);
        for (int i = 0; i < 64000; ++i)
            ASSERT_EQ(pc::peek(Vaddr2, std::uint16_t(i)), kUntouched)
                << s.w << "x" << s.h << " at " << i;
    }
}

}  // namespace
