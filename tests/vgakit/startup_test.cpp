// The unit's state at program start, in a process of its own.
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "vgakit/vgakit.h"

namespace {

using namespace vgakit;

TEST(Startup, NothingIsSetUpUntilSetUpVirtualAndBothScreensStartBlack) {
    pc::testing::reset();
    EXPECT_EQ(Vaddr, 0);
    EXPECT_EQ(Vaddr2, 0);
    EXPECT_TRUE(VirtPtr.is_null());
    // The death test runs Flip in a child process, so the fault doesn't end this one and the
    // checks below still run.
    EXPECT_EXIT(Flip(), ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
    SetUpVirtual();
    for (pc::Segment s : {Vaddr, Vaddr2})
        for (std::uint32_t off = 0; off < 64000; ++off) ASSERT_EQ(pc::peek(s, std::uint16_t(off)), 0);
    EXPECT_TRUE(VirtPtr2.is_null());
    // The OR is 0 just when both entries are 0, so one check covers both palettes.
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) ASSERT_EQ(Pall[i][c] | Pall2[i][c], 0);
}

}  // namespace
