/*
 * Tests the unchained 256-colour layout, where one address reaches four planes and the map mask
 * picks those a write changes. InitChain4(80) gives rows of 80 * 8 = 640 pixels; the tests then
 * compare port writes in order, plane contents or the scanned-out frame. Clearing the port log
 * after the set-up leaves just the writes of the call under test.
 */
#include "vgakit_fixture.h"

namespace {

using namespace vgakit;
using pc::testing::PortWrite;
using Writes = std::vector<PortWrite>;

class Unchained : public VgakitTest {};

TEST_F(Unchained, InitChain4UnchainsTheLayoutClearsEveryPlaneAndSetsTheWidth) {
    const pc::Vga& v = pc::vga();
    // Must be read before InitChain4 changes them: the expected writes keep the other bits of
    // these values.
    const std::uint8_t seq4 = v.seq(4), gc5 = v.gc(5), gc6 = v.gc(6), crtc14 = v.crtc(0x14),
                       crtc17 = v.crtc(0x17);  // as mode 13h sets them
    // A non-zero byte at the last offset shows that the clear reaches the end of each plane.
    for (int p = 0; p < 4; ++p) pc::vga().plane(p, 0xFFFF) = 1;
    InitChain4(80);
    // Index, then data; single bits change by read-modify-write.
    const Writes expected{{0x3C4, 0x04}, {0x3C5, std::uint8_t((seq4 & ~0x08) | 0x04)},
                          {0x3CE, 0x05}, {0x3CF, std::uint8_t(gc5 & ~0x10)},
                          {0x3CE, 0x06}, {0x3CF, std::uint8_t(gc6 & ~0x02)},
                          {0x3C4, 0x02}, {0x3C5, 0x0F},
                          {0x3D4, 0x14}, {0x3D5, std::uint8_t(crtc14 & ~0x40)},
                          {0x3D4, 0x17}, {0x3D5, std::uint8_t(crtc17 | 0x40)},
                          {0x3D4, 0x13}, {0x3D5, 80}};
    EXPECT_EQ(writes(), expected);
    for (int p = 0; p < 4; ++p)
        for (std::uint32_t off = 0; off < 65536; ++off) ASSERT_EQ(v.plane(p, std::uint16_t(off)), 0);
}

TEST_F(Unchained, C4PutPixelWritesOnePlaneOfTheWideScreen) {
    InitChain4(80);
    pc::testing::clear_port_writes();
    // A row takes 160 bytes in each plane, so the offset is 2 * 160 + 5 / 4 = 321; the plane is 5
    // mod 4 = 1, mask 02h.
    C4PutPixel(5, 2, 9, 80);
    EXPECT_EQ(writes(), (Writes{{0x3C4, 0x02}, {0x3C5, 0x02}}));
    EXPECT_EQ(pc::vga().plane(1, 321), 9);
    for (int p : {0, 2, 3}) EXPECT_EQ(pc::vga().plane(p, 321), 0);
    C4PutPixel(-1, 0, 7, 80);  // plane 3, offset FFFFh
    EXPECT_EQ(pc::vga().plane(3, 0xFFFF), 7);
}

TEST_F(Unchained, PlaneSetsTheMapMaskForLaterWrites) {
    InitChain4(80);
    pc::testing::clear_port_writes();
    Plane(2);
    EXPECT_EQ(writes(), (Writes{{0x3C4, 0x02}, {0x3C5, 0x04}}));
    pc::poke(pc::kVideoSegment, 10, 5);
    EXPECT_EQ(pc::vga().plane(2, 10), 5);
    EXPECT_EQ(pc::vga().plane(0, 10), 0);
    Plane(8);  // no plane at all, as the CPU's shift gives
    EXPECT_EQ(pc::vga().seq(2), 0);
}

TEST_F(Unchained, TheStartAddressPansTheShownFrame) {
    InitChain4(80);
    C4PutPixel(16 + 5, 1 + 2, 9, 80);  // 640-pixel rows
    pc::testing::clear_port_writes();
    // Start address 1 * 160 + 4 = 164 moves the view 16 pixels right and 1 row down, so the pixel
    // at (21, 3) shows at (5, 2).
    moveto1(4, 1, 80);
    EXPECT_EQ(writes(), (Writes{{0x3D4, 0x0C}, {0x3D5, 0}, {0x3D4, 0x0D}, {0x3D5, 164}}));
    const pc::Frame frame = shown_frame();
    EXPECT_EQ(frame.pixels[2 * 320 + 5], 9);
    moveto1(0, 0, 80);
    EXPECT_EQ(shown_frame().pixels[3 * 320 + 21], 9);
}

}  // namespace
