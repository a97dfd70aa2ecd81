/*
 * Tests the mode 13h screen routines on the emulated PC: the retrace wait, the two virtual
 * screens, whole-screen fills and copies, and the palette reset. Pixels are read back either
 * straight from a segment or through shown_frame, which waits for a retrace and scans the picture
 * out.
 */
#include "vgakit_fixture.h"

namespace {

using namespace vgakit;

class Screens : public VgakitTest {};
using ScreensDeathTest = VgakitDeathTest;

TEST_F(Screens, WaitRetraceCalledDuringARetraceReturnsAtTheStartOfTheNextOne) {
    // Leaves the beam inside a retrace, so the second wait begins with bit 3 of port 3DAh already
    // set. A wait that accepted the current retrace would return with the frame count unchanged.
    WaitRetrace();
    const std::uint64_t frame = pc::frame_count();
    ASSERT_TRUE(pc::inp(0x3DA) & 0x08);
    WaitRetrace();
    EXPECT_EQ(pc::frame_count(), frame + 1);
    EXPECT_TRUE(pc::inp(0x3DA) & 0x08);
}

TEST_F(Screens, FlipShowsTheSecondVirtualScreen) {
    SetUpVirtual();
    EXPECT_EQ(Vaddr, Virtual.segment());
    EXPECT_EQ(Vaddr2, Virtual2.segment());
    EXPECT_NE(Vaddr, Vaddr2);
    EXPECT_EQ(VirtPtr, pc::FarPtr(Virtual2));
    Cls(3, Vaddr);
    Cls(9, Vaddr2);
    PutPixel(319, 199, 4, Vaddr2);
    // VirtPtr points at the second screen, so its 9s appear, with the 4 at 199 * 320 + 319 =
    // 63999.
    Flip();
    const pc::Frame frame = shown_frame();
    EXPECT_EQ(frame.pixels[0], 9);
    EXPECT_EQ(frame.pixels[63999], 4);
}

TEST_F(Screens, SetUpVirtualAgainChangesNothing) {
    SetUpVirtual();
    const pc::Segment first = Vaddr, second = Vaddr2;
    SetUpVirtual();
    EXPECT_EQ(Vaddr, first);
    EXPECT_EQ(Vaddr2, second);
    EXPECT_EQ(VirtPtr, (pc::FarPtr{second, 0}));
}

TEST_F(Screens, ClsAndFlip2FillAndCopyWholeScreens) {
    SetUpVirtual();
    Cls(5, Vaddr);
    Flip2(Vaddr, pc::kVideoSegment);
    const pc::Frame frame = shown_frame();
    for (std::uint8_t p : frame.pixels) ASSERT_EQ(p, 5);
    PutPixel(7, 7, 8, Vaddr);
    // Copying a screen onto itself must leave it as it was.
    Flip2(Vaddr, Vaddr);
    EXPECT_EQ(GetPixel(7, 7, Vaddr), 8);
    EXPECT_EQ(GetPixel(8, 7, Vaddr), 5);
}

TEST_F(Screens, SetMCGABringsTheDefaultColoursBack) {
    Pal(1, 63, 63, 63);
    SetMCGA();
    EXPECT_EQ(pc::vga().dac(), pc::default_palette_mode13());
    SetText();
    EXPECT_TRUE(pc::vga().text_mode());
}

TEST_F(ScreensDeathTest, FlipWithoutAScreenIsAPlatformFault) {
    EXPECT_EXIT(
        {
            VirtPtr = pc::FarPtr{};
            Flip();
        },
        ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
    EXPECT_EXIT(Cls(1, 0), ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
    EXPECT_EXIT(Flip2(0, pc::kVideoSegment), ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
    EXPECT_EXIT(PutPixel(1, 1, 1, 0), ::testing::ExitedWithCode(pc::kFaultStatus), "segment 0");
}

}  // namespace
