#include <gtest/gtest.h>

#include "animation/panlogo/panlogo.h"
#include "platform/machine.h"
#include "tests/panlogo/logo_screen.h"

namespace {

using panlogo_test::kLines;
using panlogo_test::kLineWidth;

// The run lengths give back the drawing, right way round, one colour a row, and
// nothing outside columns x + 1 .. x + 155 and rows y .. y + 61.
TEST(PanlogoPutpic, DrawsTheLogoAndNothingElse) {
    const struct {
        std::int16_t x, y;
    } corners[] = {{0, 0}, {160, 66}, {480, 330}};
    for (const auto& c : corners) {
        pc::testing::reset();
        panlogo::InitChain4();
        panlogo::Putpic(c.x, c.y);
        int wrong = 0;
        for (int y = 0; y < kLines; ++y)
            for (int x = 0; x < kLineWidth; ++x)
                if (panlogo_test::screen_pixel(x, y) != panlogo_test::logo_colour(c.x, c.y, x, y)) {
                    if (++wrong <= 5) ADD_FAILURE() << "tile at " << c.x << "," << c.y
                                                    << ": pixel " << x << "," << y;
                }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PanlogoPutpic, LogoReachesTheEdgesOfItsArea) {
    pc::testing::reset();
    panlogo::InitChain4();
    panlogo::Putpic(0, 0);
    EXPECT_EQ(panlogo_test::screen_pixel(1, 61), 61);    // bottom left
    EXPECT_EQ(panlogo_test::screen_pixel(155, 61), 61);  // bottom right
    EXPECT_EQ(panlogo_test::screen_pixel(155, 1), 1);    // top right
}

}  // namespace
