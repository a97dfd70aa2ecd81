/*
 * Checks the three sprite pictures as data: which colours they use, how high the wing stands and
 * that the body does not change. WingRows finds the highest and lowest wing row, and comparing
 * those rows between pictures gives the order of the flap.
 */
#include <gtest/gtest.h>

#include "animation/toasterfly/frames.h"

namespace {

using toasterfly::ICONH;
using toasterfly::ICONW;
using toasterfly::Sprite;

// The wing lies right of the body, from this column on.
constexpr int kWingColumn = 36;

// Starts as an empty range, so the first pixel found replaces both ends.
struct Rows {
    int top = ICONH, bottom = -1;
};

Rows WingRows(const Sprite& s) {
    Rows r;
    for (int y = 0; y < ICONH; ++y)
        for (int x = kWingColumn; x < ICONW; ++x)
            if (s[std::size_t(y * ICONW + x)]) {
                r.top = std::min(r.top, y);
                r.bottom = std::max(r.bottom, y);
            }
    return r;
}

TEST(ToasterflyFrames, UseOnlyColours1To9AndEachOfThem) {
    for (const Sprite* s : {&toasterfly::FRAME1, &toasterfly::FRAME2, &toasterfly::FRAME3}) {
        bool used[10] = {};
        for (std::uint8_t b : *s) {
            // Has to stop the test here: a larger byte would index past the end of used.
            ASSERT_LE(b, 9);
            used[b] = true;
        }
        for (int c = 1; c <= 9; ++c) EXPECT_TRUE(used[c]) << "colour " << c;
    }
}

TEST(ToasterflyFrames, WingsRaisedInFrame1HalfWayInFrame3LoweredInFrame2) {
    const Rows raised = WingRows(toasterfly::FRAME1);
    const Rows halfway = WingRows(toasterfly::FRAME3);
    const Rows lowered = WingRows(toasterfly::FRAME2);
    EXPECT_LT(raised.top, halfway.top);
    EXPECT_LT(halfway.top, lowered.top);
    EXPECT_LT(raised.bottom, halfway.bottom);
    EXPECT_LT(halfway.bottom, lowered.bottom);
}

TEST(ToasterflyFrames, BodyIsTheSameInAllThree) {
    // Rows from 16 down and columns 0 to 29 keep clear of the wing, which begins at column 36.
    for (int y = 16; y < ICONH; ++y)
        for (int x = 0; x < 30; ++x) {
            const std::size_t i = std::size_t(y * ICONW + x);
            EXPECT_EQ(toasterfly::FRAME1[i], toasterfly::FRAME2[i]) << x << "," << y;
            EXPECT_EQ(toasterfly::FRAME1[i], toasterfly::FRAME3[i]) << x << "," << y;
        }
}

}  // namespace
