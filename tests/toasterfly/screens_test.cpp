/*
 * Checks the virtual screens and the two block routines that sprites need on them. ScreenTrans
 * brings a block back from Vaddr2 to Vaddr1, and Putico draws a picture on a screen while skipping
 * its zero bytes. Each test resets the PC and calls SetUpVirtual itself, because the shared
 * addresses belong to the PC as it was last reset.
 */
#include <gtest/gtest.h>

#include "GFX2/GFX2.h"
#include "animation/toasterfly/frames.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using namespace toasterfly;

std::uint8_t At(std::uint16_t seg, int x, int y) { return pc::peek(seg, std::uint16_t(y * 320 + x)); }

bool Inside(int x, int y, int left, int top) {
    return x >= left && x < left + ICONW && y >= top && y < top + ICONH;
}

TEST(ToasterflyScreens, SetUpVirtualTakesTwoZeroScreensAtOffset0) {
    pc::testing::reset();
    SetUpVirtual();
    EXPECT_EQ(Virscr1.off, 0);
    EXPECT_EQ(Virscr2.off, 0);
    EXPECT_EQ(Vaddr1, Virscr1.seg);
    EXPECT_EQ(Vaddr2, Virscr2.seg);
    EXPECT_NE(Vaddr1, Vaddr2);
    // Or-ing the two bytes gives 0 only when both are 0, so one check covers both screens.
    for (std::uint16_t off = 0; off < 64000; ++off)
        ASSERT_EQ(pc::peek(Vaddr1, off) | pc::peek(Vaddr2, off), 0) << off;
    ShutDown();
    EXPECT_EQ(pc::heap_blocks_held(), 0u);
}

TEST(ToasterflyScreens, ScreenTransRestoresJustTheSpritesBlock) {
    pc::testing::reset();
    SetUpVirtual();
    GFX2::Cls(7, Vaddr2);
    // The first two blocks sit at opposite corners of the area, the third away from the edges.
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{272, 170}, std::pair{100, 33}}) {
        GFX2::Cls(1, Vaddr1);
        ScreenTrans(std::uint16_t(left), std::uint16_t(top));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                ASSERT_EQ(At(Vaddr1, x, y), Inside(x, y, left, top) ? 7 : 1) << x << "," << y;
    }
}

TEST(ToasterflyScreens, PuticoStoresTheNonZeroBytesAndLeavesTheRest) {
    pc::testing::reset();
    SetUpVirtual();
    // 200 is not a sprite colour, so a pixel left alone can be told from a drawn one.
    GFX2::Cls(200, Vaddr1);
    const int left = 272, top = 170;  // the far corner a sprite can reach
    Putico(left, top, FRAME2.data(), Vaddr1);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const std::uint8_t b =
                Inside(x, y, left, top) ? FRAME2[std::size_t((y - top) * ICONW + x - left)] : 0;
            ASSERT_EQ(At(Vaddr1, x, y), b ? b : 200) << x << "," << y;
        }
}

}  // namespace
