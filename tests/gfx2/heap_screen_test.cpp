/*
 * Follows a virtual screen from the heap through its life: SetUpVirtual allocates and clears it,
 * drawing uses its segment, and ShutDown gives it back. The platform's count of held blocks shows
 * whether each step really took or released memory.
 */
#include <gtest/gtest.h>

#include "GFX2/GFX2.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

TEST(HeapScreen, IsZeroedAtOffsetZeroAndGoesBackToTheHeap) {
    pc::testing::reset();
    pc::FarPtr Virscr;
    std::uint16_t Vaddr = 0;
    GFX2::SetUpVirtual(Virscr, Vaddr);
    ASSERT_FALSE(Virscr.is_null());
    EXPECT_EQ(Virscr.off, 0);
    EXPECT_EQ(Vaddr, Virscr.seg);
    for (std::uint32_t i = 0; i < 64000; ++i)
        ASSERT_EQ(pc::peek(Vaddr, std::uint16_t(i)), 0) << i;
    GFX2::Hline(0, 320, 199, 8, Vaddr);  // the last row stays inside the block
    EXPECT_EQ(pc::peek(Vaddr, 63999), 8);
    EXPECT_EQ(pc::heap_blocks_held(), 1u);

    const pc::FarPtr kept = Virscr;
    GFX2::ShutDown(Virscr);
    // ShutDown releases the block but leaves the caller's pointer unchanged, so a non-null pointer
    // does not prove that the screen is still usable.
    EXPECT_EQ(Virscr, kept);
    EXPECT_EQ(pc::heap_blocks_held(), 0u);
    pc::FarPtr again;
    GFX2::SetUpVirtual(again, Vaddr);
    EXPECT_FALSE(again.is_null());
    // The 8 drawn earlier would show here if the heap handed out the same block and it were not
    // cleared again.
    EXPECT_EQ(pc::peek(Vaddr, 63999), 0);
}

TEST(HeapScreen, RefusedAllocationLeavesNullAndZero) {
    pc::Settings st;
    st.fail_alloc = 1;
    pc::testing::reset(st);
    // Both start with non-zero values, so the checks show that a failed call overwrites them.
    pc::FarPtr Virscr{0x1234, 5};
    std::uint16_t Vaddr = 0x4321;
    GFX2::SetUpVirtual(Virscr, Vaddr);
    EXPECT_TRUE(Virscr.is_null());
    EXPECT_EQ(Vaddr, 0);
    EXPECT_EQ(pc::heap_blocks_held(), 0u);
}

TEST(HeapScreenDeathTest, UseAfterShutDownIsThePlatformsFault) {
    pc::testing::reset();
    EXPECT_EXIT(
        {
            pc::FarPtr Virscr;
            std::uint16_t Vaddr = 0;
            GFX2::SetUpVirtual(Virscr, Vaddr);
            GFX2::ShutDown(Virscr);
            GFX2::Cls(0, Vaddr);
        },
        ::testing::ExitedWithCode(pc::kFaultStatus), "already released");
}

}  // namespace
