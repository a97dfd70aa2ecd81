/*
 * Walks the corners of every face in seven letter shape tables and checks that the first two
 * coordinates stay within -10 to 10, both ends allowed, and that the third is exactly 0, so each
 * letter lies in one plane.
 */
#include <gtest/gtest.h>

#include "demos3d/common/letters.h"

namespace {

TEST(Letters, AreFlatWithinTheirSquare) {
    const engine3d::ShapeTable5* letters[] = {&demos3d::letterD, &demos3d::letterO,
                                              &demos3d::letterR, &demos3d::letterF,
                                              &demos3d::letterK, &demos3d::letterL,
                                              &demos3d::letterE};
    for (const engine3d::ShapeTable5* letter : letters) {
        for (const auto& face : *letter) {
            for (const auto& corner : face) {
                EXPECT_GE(corner[0], -10);
                EXPECT_LE(corner[0], 10);
                EXPECT_GE(corner[1], -10);
                EXPECT_LE(corner[1], 10);
                EXPECT_EQ(corner[2], 0);
            }
        }
    }
}

}  // namespace
