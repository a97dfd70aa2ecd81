/*
 * Checks the picture that the adapter's scan-out builds from display memory, its registers and the
 * palette. Tests program the ports as a DOS program would, draw, then compare a scanned frame with
 * values worked out from the pattern drawn. A new start address takes effect when it is latched,
 * so tests that pan latch it themselves. The kShown table drives two tests that hold the RGB frame
 * and the plain picture to the indexed frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

// One word write sets register and value together: crtc(0x13, 80) sends 0x5013, the register in
// the low byte and 80 in the high one.
void crtc(std::uint8_t index, std::uint8_t value) { pc::outpw(0x3D4, std::uint16_t(value << 8 | index)); }
void seq(std::uint8_t index, std::uint8_t value) { pc::outpw(0x3C4, std::uint16_t(value << 8 | index)); }

pc::Frame scan() {
    pc::Frame f;
    pc::vga().scan_out(f);
    return f;
}

class ScanOut : public ::testing::Test {
protected:
    // Two tests also call this between the entries of kShown, so it has to bring the machine back
    // from whatever layout came before.
    void SetUp() override {
        pc::testing::reset();
        set_mode(0x13);
    }
};

TEST_F(ScanOut, Mode13ShowsTheLinearScreen) {
    // Without off / 320 a row would differ from the one above by 320 * 7, which is 192 modulo 256,
    // and the pattern would repeat every four rows; with it the step is 193.
    for (std::uint32_t off = 0; off < 64000; ++off)
        pc::poke(pc::kVideoSegment, std::uint16_t(off), std::uint8_t(off * 7 + off / 320));
    pc::Frame f = scan();
    ASSERT_EQ(f.width, 320);
    ASSERT_EQ(f.height, 200);
    for (std::uint32_t off = 0; off < 64000; ++off)
        ASSERT_EQ(f.pixels[off], std::uint8_t(off * 7 + off / 320)) << off;
    EXPECT_EQ(f.dac, pc::vga().dac());
}

TEST_F(ScanOut, BlockModeShowsUniformFourByFourCells) {
    seq(0x04, 0x06);
    // All four planes take a written byte, so it covers four pixels across.
    seq(0x02, 0x0F);
    crtc(0x14, 0x00);
    crtc(0x17, 0xE3);
    pc::outp(0x3D4, 0x09);
    // Keeps the top three bits of the register and sets 8 scan lines a row. The 200 lines of the
    // picture are doubled to 400, so a row is 4 lines of the frame.
    crtc(0x09, std::uint8_t((pc::inp(0x3D5) & 0xE0) | 7));
    for (int b = 0; b < 4000; ++b) pc::poke(pc::kVideoSegment, std::uint16_t(b), std::uint8_t(b * 13 + b / 80));
    pc::Frame f = scan();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int b = (y / 4) * 80 + x / 4;
            ASSERT_EQ(f.pixels[std::size_t(y * 320 + x)], std::uint8_t(b * 13 + b / 80)) << x << "," << y;
        }
}

TEST_F(ScanOut, UnchainedLayoutShowsTheWindowAtTheLatchedStartAddress) {
    seq(0x04, 0x06);
    pc::outp(0x3CE, 0x05); pc::outp(0x3CF, pc::inp(0x3CF) & ~0x10);
    pc::outp(0x3CE, 0x06); pc::outp(0x3CF, pc::inp(0x3CF) & ~0x02);
    crtc(0x14, 0x00);
    crtc(0x17, 0xE3);
    // The offset register counts in words: 80 gives rows of 160 bytes, and at 4 pixels a byte
    // address that is 640 pixels.
    crtc(0x13, 80);
    auto pixel = [](int x, int y) { return std::uint8_t(x / 3 + y * 5); };  // virtual 640 wide
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 640; ++x) {
            seq(0x02, std::uint8_t(1 << (x & 3)));
            pc::poke(pc::kVideoSegment, std::uint16_t(y * 160 + x / 4), pixel(x, y));
        }
    const int sx = 7, sy = 33;
    // The address counts groups of four pixels, so sx = 7 pans by 28 pixels. 33 * 160 + 7 is 5287,
    // or 0x14A7, split over the two registers.
    crtc(0x0C, std::uint8_t((sy * 160 + sx) >> 8));
    crtc(0x0D, std::uint8_t((sy * 160 + sx) & 0xFF));
    EXPECT_EQ(scan().pixels[0], pixel(0, 0));  // not latched before the retrace
    pc::vga().latch_start_address();
    pc::Frame f = scan();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(f.pixels[std::size_t(y * 320 + x)], pixel(x + 4 * sx, y + sy)) << x << "," << y;
}

TEST_F(ScanOut, TextModeRendersNineBySixteenCellsThroughTheAttributes) {
    set_mode(0x03);
    pc::print("\xDB");  // a full block in light grey
    pc::Frame f = scan();
    ASSERT_EQ(f.width, 720);
    ASSERT_EQ(f.height, 400);
    EXPECT_EQ(f.pixels[5 * 720 + 4], 7);
    EXPECT_EQ(f.pixels[5 * 720 + 8], 7);   // C0h..DFh repeat the eighth column
    EXPECT_EQ(f.pixels[5 * 720 + 13], 0);  // the next cell is blank
    EXPECT_EQ(f.dac[7 * 3], 42);
}

TEST_F(ScanOut, Chain4PannedPastTheEndOfTheBlockWrapsToItsStart) {
    for (std::uint32_t off = 0; off < 65536; ++off)
        pc::poke(pc::kVideoSegment, std::uint16_t(off), std::uint8_t(off * 5 + off / 256));
    const std::uint16_t start = 0x3E80;  // row 8 on reaches past FFFFh
    crtc(0x0C, std::uint8_t(start >> 8));
    crtc(0x0D, std::uint8_t(start & 0xFF));
    pc::vga().latch_start_address();
    pc::Frame f = scan();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // The start address counts groups of four pixels. The shift turns it into a chain-4
            // plane address, and the cast wraps it: 0x4000 << 2 is 0x10000, which becomes 0.
            const std::uint16_t addr = std::uint16_t((start + y * 80 + x / 4) << 2);
            ASSERT_EQ(f.pixels[std::size_t(y * 320 + x)], pc::vga().plane(x % 4, addr)) << x << "," << y;
        }
}

// The layouts the monitor shows, each with a palette of distinct colours.
struct Shown {
    const char* name;
    void (*enter)();
    bool plain;  // shown as it lies in display memory
};

void distinct_palette() {
    pc::outp(0x3C8, 0);
    // Three levels fill a colour, then the DAC moves on to the next by itself. Green keeps apart
    // the colours that share their low six bits: 6 and 70 both have blue 57, but green 1 and 17.
    for (int i = 0; i < 256; ++i) {
        pc::outp(0x3C9, std::uint8_t(i));
        pc::outp(0x3C9, std::uint8_t(i / 4));
        pc::outp(0x3C9, std::uint8_t(63 - i % 64));
    }
}

void draw(std::uint32_t bytes) {
    for (std::uint32_t off = 0; off < bytes; ++off)
        pc::poke(pc::kVideoSegment, std::uint16_t(off), std::uint8_t(off * 7 + off / 320));
}

void show_from(std::uint16_t start) {
    crtc(0x0C, std::uint8_t(start >> 8));
    crtc(0x0D, std::uint8_t(start & 0xFF));
    pc::vga().latch_start_address();
}

// Start 0x0180 is byte 1536, and 1536 + 64000 is 65536, so that picture ends on the last byte of
// the block and is plain; 0x0181 runs four bytes past it and is not.
const Shown kShown[] = {
    {"mode 13h", [] { draw(64000); distinct_palette(); }, true},
    {"mode 13h from a start address, to the last byte of the block", [] { draw(65536); show_from(0x0180); distinct_palette(); }, true},
    {"mode 13h past the end of the block", [] { draw(65536); show_from(0x0181); distinct_palette(); },
     false},
    {"mode 13h through a pixel mask", [] { draw(64000); distinct_palette(); pc::outp(0x3C6, 0xF3); },
     false},
    {"the 80x50 block mode",
     [] {
         seq(0x04, 0x06);
         crtc(0x14, 0x00);
         crtc(0x17, 0xE3);
         crtc(0x09, 0x47);
         draw(4000);
         distinct_palette();
     },
     false},
    {"unchained at a start address",
     [] {
         seq(0x04, 0x06);
         crtc(0x14, 0x00);
         crtc(0x17, 0xE3);
         crtc(0x13, 80);
         for (int p = 0; p < 4; ++p) {
             seq(0x02, std::uint8_t(1 << p));
             for (std::uint32_t off = 0; off < 65536; ++off)
                 pc::poke(pc::kVideoSegment, std::uint16_t(off), std::uint8_t(off * 3 + 50u * p));
         }
         show_from(0x1234);
         distinct_palette();
     },
     false},
    {"text",
     [] {
         set_mode(0x03);
         pc::print("Colours \xDB\xC4 and a cursor\n");
         distinct_palette();
     },
     false},
};

TEST_F(ScanOut, RgbFrameIsTheIndexedFrameThroughTheDacInEveryLayout) {
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.name);
        SetUp();
        shown.enter();
        const pc::Frame indexed = scan();
        pc::Frame reused;  // frames are written whole, over whatever they held
        // Larger than a mode 13h frame and filled with junk, so a frame that keeps its old size or
        // pixels fails the comparison.
        reused.pixels.assign(720 * 400, 0xAB);
        pc::vga().scan_out(reused);
        EXPECT_EQ(reused.pixels, indexed.pixels);
        pc::RgbFrame rgb;
        rgb.pixels.assign(720 * 400, 0xDEADBEEF);
        pc::vga().scan_out_rgb(rgb);
        ASSERT_EQ(rgb.width, indexed.width);
        ASSERT_EQ(rgb.height, indexed.height);
        ASSERT_EQ(rgb.pixels.size(), indexed.pixels.size());
        for (std::size_t i = 0; i < rgb.pixels.size(); ++i)
            ASSERT_EQ(rgb.pixels[i], pc::dac_to_rgb(&indexed.dac[indexed.pixels[i] * 3u])) << i;
    }
}

TEST_F(ScanOut, APlainPictureIsTheFrameAsItLiesInDisplayMemory) {
    for (const Shown& shown : kShown) {
        SCOPED_TRACE(shown.name);
        SetUp();
        shown.enter();
        const std::uint8_t* picture = pc::vga().plain_picture();
        ASSERT_EQ(picture != nullptr, shown.plain);
        if (!picture) continue;
        const pc::Frame indexed = scan();
        ASSERT_EQ(indexed.pixels.size(), 64000u);
        EXPECT_TRUE(std::equal(indexed.pixels.begin(), indexed.pixels.end(), picture));
    }
}

// Six-bit DAC levels become eight bits as the level followed by its top two bits.
TEST_F(ScanOut, RgbFrameTakesTheDacLevelsToEightBits) {
    pc::outp(0x3C8, 5);
    // Red is written first. 63 becomes 63 << 2 | 63 >> 4, or 0xFF, and 32 becomes 128 | 2, or
    // 0x82.
    for (std::uint8_t level : {63, 0, 32}) pc::outp(0x3C9, level);
    pc::poke(pc::kVideoSegment, 1, 5);
    pc::RgbFrame rgb;
    pc::vga().scan_out_rgb(rgb);
    EXPECT_EQ(rgb.pixels[0], 0xFF000000u);
    EXPECT_EQ(rgb.pixels[1], 0xFFFF0082u);
}

}  // namespace
