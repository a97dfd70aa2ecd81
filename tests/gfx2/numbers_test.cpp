/*
 * Compares rad with float constants exactly, without a tolerance, so a pi with fewer places fails;
 * sgn and abso are tried on both signs.
 */
#include <gtest/gtest.h>

#include "GFX2/GFX2.h"

namespace {

TEST(Numbers, RadUsesPiToSevenPlaces) {
    EXPECT_EQ(GFX2::rad(180), 3.1415927f);
    EXPECT_EQ(GFX2::rad(90), 3.1415927f / 2);
    EXPECT_EQ(GFX2::rad(0), 0.0f);
}

TEST(Numbers, SignAndAbsoluteValue) {
    EXPECT_EQ(GFX2::sgn(0), 0);
    EXPECT_EQ(GFX2::sgn(-7), -1);
    EXPECT_EQ(GFX2::sgn(32767), 1);
    EXPECT_EQ(GFX2::abso(-5), 5);
    EXPECT_EQ(GFX2::abso(std::int16_t(6)), 6);
}

}  // namespace
