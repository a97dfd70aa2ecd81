/*
 * Checks InitChain4, C4PutPixel and MoveTo against the emulated VGA, by the exact port writes they
 * make and by what the planes and the start address hold afterwards. The screen they share has
 * lines of 160 bytes in each of four planes, so a byte offset is y * 160 + x / 4 and the plane is
 * x % 4. Each test and each case resets the machine first, since the port log and the registers
 * are global state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GFX2/GFX2.h"
#include "animation/panlogo/panlogo.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using pc::testing::PortWrite;

TEST(PanlogoInitChain4, TurnsMode13hUnchainedWithLinesOf640Pixels) {
    pc::testing::reset();
    GFX2::SetMCGA();
    const pc::Vga& mode13 = pc::vga();
    // The expected bytes are the mode 13h values with single bits changed, so those values are
    // read from the machine after SetMCGA.
    const std::uint8_t seq4 = mode13.seq(4), gc5 = mode13.gc(5), gc6 = mode13.gc(6);
    const std::uint8_t crtc14 = mode13.crtc(0x14), crtc17 = mode13.crtc(0x17);

    // InitChain4 starts from a fresh reset with no SetMCGA before it, so the mode 13h found below
    // is its own doing.
    pc::testing::reset();
    panlogo::InitChain4();
    const std::vector<PortWrite> expected = {
        {0x3C4, 0x04}, {0x3C5, std::uint8_t((seq4 & ~0x08) | 0x04)},
        {0x3CE, 0x05}, {0x3CF, std::uint8_t(gc5 & ~0x10)},
        {0x3CE, 0x06}, {0x3CF, std::uint8_t(gc6 & ~0x02)},
        {0x3C4, 0x02}, {0x3C5, 0x0F},
        {0x3D4, 0x14}, {0x3D5, std::uint8_t(crtc14 & ~0x40)},
        {0x3D4, 0x17}, {0x3D5, std::uint8_t(crtc17 | 0x40)},
        {0x3D4, 0x13}, {0x3D5, 80},
    };
    EXPECT_EQ(pc::testing::port_writes(), expected);
    EXPECT_EQ(pc::vga().mode(), 0x13);
    for (int p = 0; p < 4; ++p)
        for (std::uint32_t off = 0; off < pc::Vga::kPlaneSize; ++off)
            ASSERT_EQ(pc::vga().plane(p, std::uint16_t(off)), 0) << "plane " << p << " at " << off;
}

TEST(PanlogoC4PutPixel, StoresInThePlaneOfTheColumnOnly) {
    // For (5, 2) the plane is 5 % 4 = 1 and the offset 2 * 160 + 5 / 4 = 321.
    const struct {
        std::uint16_t x, y;
        int plane;
        std::uint16_t offset;
    } cases[] = {
        {5, 2, 1, 321},
        {0, 0, 0, 0},
        {639, 391, 3, 391 * 160 + 159},  // bottom right of the last tile row
        {2, 408, 2, 408 * 160},          // the last whole line of a plane
    };
    for (const auto& c : cases) {
        pc::testing::reset();
        panlogo::InitChain4();
        // The writes of InitChain4 are dropped, so the log must hold just the map mask pair of the
        // one pixel.
        pc::testing::clear_port_writes();
        panlogo::C4PutPixel(c.x, c.y, 0x5A);
        const std::vector<PortWrite> mask = {{0x3C4, 0x02}, {0x3C5, std::uint8_t(1 << c.plane)}};
        EXPECT_EQ(pc::testing::port_writes(), mask) << c.x << "," << c.y;
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(pc::vga().plane(p, c.offset), p == c.plane ? 0x5A : 0)
                << c.x << "," << c.y << " plane " << p;
    }
}

TEST(PanlogoMoveTo, SetsTheStartAddressHighByteFirst) {
    // Here x counts bytes, four pixels each: (80, 200) gives 32080 = 7D50h, so 7Dh goes to index
    // 0Ch and then 50h to 0Dh.
    const struct {
        std::uint16_t x, y;
        std::uint16_t start;
    } cases[] = {
        {0, 0, 0},
        {4, 1, 164},
        {80, 200, 200 * 160 + 80},  // the far corner of the panning
    };
    for (const auto& c : cases) {
        pc::testing::reset();
        panlogo::MoveTo(c.x, c.y);
        const std::vector<PortWrite> expected = {{0x3D4, 0x0C},
                                                 {0x3D5, std::uint8_t(c.start >> 8)},
                                                 {0x3D4, 0x0D},
                                                 {0x3D5, std::uint8_t(c.start)}};
        EXPECT_EQ(pc::testing::port_writes(), expected) << c.x << "," << c.y;
        EXPECT_EQ(pc::vga().start_address(), c.start);
    }
}

}  // namespace
