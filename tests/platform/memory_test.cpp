/*
 * Checks the emulated PC's segmented memory: far heap blocks, offsets that wrap at 64 KB, the byte
 * order of copies, and refused allocations. The fixture resets the machine before a test, so the
 * count of held blocks starts afresh. Accesses to segments without memory end the process with a
 * status and a message, so those cases run as death tests, in a child process.
 */
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

class Memory : public ::testing::Test {
protected:
    void SetUp() override { pc::testing::reset(); }
};

TEST_F(Memory, HeapBlocksAreZeroFilledAtOffsetZeroOfTheirOwnSegments) {
    pc::FarPtr a = pc::farcalloc(64000);
    pc::FarPtr b = pc::farcalloc(64000);
    ASSERT_FALSE(a.is_null());
    EXPECT_EQ(a.off, 0);
    EXPECT_NE(a.seg, b.seg);
    for (std::uint32_t i = 0; i < 64000; i += 997) EXPECT_EQ(a[i], 0);
    a[63999] = 5;
    EXPECT_EQ(b[63999], 0);
    EXPECT_EQ(pc::heap_blocks_held(), 2u);
    pc::farfree(a);
    EXPECT_EQ(pc::heap_blocks_held(), 1u);
}

TEST_F(Memory, OffsetsWrapInsideTheSegment) {
    pc::Segment s = pc::static_block();
    pc::poke(s, 0xFFFF, 1);
    // Four bytes from 0xFFFE cover 0xFFFE, 0xFFFF, 0 and 1, so offset 2 stays 0.
    pc::fill(s, 0xFFFE, 7, 4);
    EXPECT_EQ(pc::peek(s, 0xFFFE), 7);
    EXPECT_EQ(pc::peek(s, 1), 7);
    EXPECT_EQ(pc::peek(s, 2), 0);
    pc::FarPtr p{s, 0xFFFF};
    EXPECT_EQ((p + 2).off, 1);
}

TEST_F(Memory, CopiesAscendByteByByteAsAStringMoveDoes) {
    pc::Segment s = pc::static_block();
    pc::poke(s, 0, 3);
    pc::copy(s, 0, s, 1, 5);  // an overlapping upward copy repeats the first byte
    for (std::uint16_t i = 0; i < 6; ++i) EXPECT_EQ(pc::peek(s, i), 3) << i;
    pc::fill_words(s, 10, 0x0201, 2);
    EXPECT_EQ(pc::peekw(s, 12), 0x0201);
}

TEST_F(Memory, FailureInjectionRefusesTheNthAllocation) {
    pc::Settings st;
    // Counted from the reset, and good for one refusal: the third allocation succeeds again.
    st.fail_alloc = 2;
    pc::testing::reset(st);
    EXPECT_FALSE(pc::farcalloc(100).is_null());
    EXPECT_TRUE(pc::farcalloc(100).is_null());
    EXPECT_FALSE(pc::farcalloc(100).is_null());
}

// One byte more than the 65536 that a segment can address.
TEST_F(Memory, TooLargeABlockIsRefused) { EXPECT_TRUE(pc::farcalloc(65537).is_null()); }

using MemoryDeathTest = Memory;

TEST_F(MemoryDeathTest, StraySegmentsEndTheProgramWithADiagnostic) {
    EXPECT_EXIT(pc::poke(0, 5, 1), ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
    EXPECT_EXIT(pc::peek(0x7777, 0), ::testing::ExitedWithCode(pc::kFaultStatus), "holds no memory");
    // The block is taken and released in the child, so the parent's heap is untouched.
    EXPECT_EXIT(
        {
            pc::FarPtr p = pc::farcalloc(16);
            pc::farfree(p);
            p[0] = 1;
        },
        ::testing::ExitedWithCode(pc::kFaultStatus), "already released");
    EXPECT_EXIT(pc::fill(0x1234, 0, 0, 10), ::testing::ExitedWithCode(pc::kFaultStatus), "fill");
    EXPECT_EXIT(pc::add(0x1234, 0, 1, 10), ::testing::ExitedWithCode(pc::kFaultStatus), "holds no memory");
}

TEST_F(MemoryDeathTest, ReleasingWhatTheHeapDidNotGiveIsAFault) {
    // The static block is real memory, so what is refused here is its origin and not a missing
    // segment.
    EXPECT_EXIT(pc::farfree(pc::FarPtr{pc::static_block(), 0}),
                ::testing::ExitedWithCode(pc::kFaultStatus), "not a block of the far heap");
}

}  // namespace
