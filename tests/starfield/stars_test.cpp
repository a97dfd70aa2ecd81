// Placing, projecting, drawing, erasing and moving the stars.
#include <ostream>
#include <set>
#include <utility>

#include "tests/starfield/starfield_fixture.h"

namespace {

using starfield::Clear;
using starfield::Pos;
using starfield::Star;
using starfield::Stars;

TEST_F(StarfieldTest, PlacedStarsKeepTheirRangesTheirDepthOrderAndLeaveTheCentre) {
    // Seed 383's 24th star would first be drawn at x = y = 0.
    for (std::uint16_t seed : {1, 383}) {
        // Seeding right before the placement makes the field repeatable for each seed.
        pc::srand(seed);
        starfield::PlaceStars();
        std::set<std::pair<int, int>> places;
        for (int i = 0; i < starfield::kStars; ++i) {
            const Star& s = Stars[i];
            EXPECT_TRUE(s.x >= -300 && s.x <= 299 && s.y >= -200 && s.y <= 199) << seed << " " << i;
            // Depths rise with the index: star 0 is at 1, star 1 at 2.
            EXPECT_EQ(s.z, i + 1);
            EXPECT_FALSE(s.x == 0 && s.y == 0) << seed << " " << i;
            places.insert({s.x, s.y});
        }
        // Random places may coincide now and then, so this is a lower bound instead of an exact
        // count.
        EXPECT_GT(places.size(), 390u) << seed;
    }
}

struct Projection {
    const char* name;
    Star star;
    // The expected position after 16-bit wrapping, checked even where nothing may be drawn.
    Pos at;
    bool shown;
    friend std::ostream& operator<<(std::ostream& os, const Projection& c) { return os << c.name; }
};

class ProjectionTest : public StarfieldTest, public ::testing::WithParamInterface<Projection> {};

// Only x 1..319 and y 51..199 are drawn or erased; far projections wrap in 16 bits
// without landing on the screen.
TEST_P(ProjectionTest, DrawsAndErasesOnlyInsideTheStarWindow) {
    const Projection& p = GetParam();
    // The fixture parks the other stars off the screen, so any pixel that changes comes from this
    // one.
    Stars[0] = p.star;
    starfield::Calcstars();
    EXPECT_EQ(Clear[0][0].x, p.at.x);
    EXPECT_EQ(Clear[0][0].y, p.at.y);
    starfield::Drawstars();
    EXPECT_EQ(pixels_other_than(0), p.shown ? 1 : 0);
    if (p.shown) {
        EXPECT_EQ(shown(p.at.x, p.at.y), starfield::StarColour(p.star.z));
    }

    // Clearing writes 0, which would not show on a black screen, so the display is filled with 7
    // first. Clearstars works on the positions in Clear[1], hence the copy from Clear[0], where
    // Calcstars left them.
    pc::fill(pc::kVideoSegment, 0, 7, 64000);
    for (int i = 0; i < starfield::kStars; ++i) Clear[1][i] = Clear[0][i];
    starfield::Clearstars();
    EXPECT_EQ(pixels_other_than(7), p.shown ? 1 : 0);
    if (p.shown) {
        EXPECT_EQ(shown(p.at.x, p.at.y), 0);
    }
}

// A position is x * 128 / z + 160 and y * 128 / z + 100. For {-5, 3, 7}, -640 / 7 gives -91 and
// 384 / 7 gives 54, hence 69 and 154. For x = 299 at depth 1 the sum is 38432, which wraps to
// 38432 - 65536 = -27104.
INSTANTIATE_TEST_SUITE_P(
    Window, ProjectionTest,
    ::testing::Values(Projection{"centre_right", {10, 10, 128}, {170, 110}, true},
                      Projection{"truncates_toward_zero", {-5, 3, 7}, {69, 154}, true},
                      Projection{"row_50", {0, -50, 128}, {160, 50}, false},
                      Projection{"row_51", {0, -49, 128}, {160, 51}, true},
                      Projection{"row_199", {0, 99, 128}, {160, 199}, true},
                      Projection{"row_200", {0, 100, 128}, {160, 200}, false},
                      Projection{"column_0", {-160, 10, 128}, {0, 110}, false},
                      Projection{"column_1", {-159, 10, 128}, {1, 110}, true},
                      Projection{"column_319", {159, 10, 128}, {319, 110}, true},
                      Projection{"column_320", {160, 10, 128}, {320, 110}, false},
                      Projection{"in_the_band", {0, -90, 128}, {160, 10}, false},
                      Projection{"wraps_from_the_right", {299, 50, 1}, {-27104, 6500}, false},
                      Projection{"wraps_from_the_left", {-300, 50, 1}, {27296, 6500}, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(StarfieldTest, ColourRunsFromBrightNearToDimFar) {
    // The values fit 63 - z / 12, held at 32 or above: depth 11 gives 63, 12 gives 62, 371 gives
    // 33, and from 372 on it stays 32.
    const std::pair<std::int16_t, std::uint8_t> cases[] = {
        {1, 63}, {11, 63}, {12, 62}, {371, 33}, {372, 32}, {383, 32}, {384, 32}, {400, 32}};
    for (const auto& [z, colour] : cases) {
        pc::fill(pc::kVideoSegment, 0, 0, 64000);
        // At x = 1, y = 0 the star falls inside the window at all the listed depths, from column
        // 288 at depth 1 to column 160 at 400.
        Stars[0] = Star{1, 0, z};
        starfield::Calcstars();
        starfield::Drawstars();
        EXPECT_EQ(shown(Clear[0][0].x, Clear[0][0].y), colour) << "depth " << z;
    }
}

TEST_F(StarfieldTest, StarsMoveTwoUnitsAndWrapAroundTheDepthRange) {
    struct Move {
        std::int16_t z, towards, after;
    };
    // Any nonzero argument, negative ones too, brings the stars nearer; 0 sends them away. Depths
    // stay in 1 to 400: 2 - 2 = 0 becomes 400, 1 - 2 = -1 becomes 399, and 399 + 2 = 401 becomes
    // 1.
    const Move moves[] = {{200, 1, 198}, {200, -3, 198}, {3, 1, 1},   {2, 1, 400}, {1, 1, 399},
                          {200, 0, 202}, {398, 0, 400},  {399, 0, 1}, {400, 0, 2}};
    for (const Move& m : moves) {
        Stars[5] = Star{7, -8, m.z};
        starfield::Movestars(m.towards);
        EXPECT_EQ(Stars[5].z, m.after) << m.z << " towards " << m.towards;
        EXPECT_EQ(Stars[5].x, 7);
        EXPECT_EQ(Stars[5].y, -8);
    }
}

}  // namespace
