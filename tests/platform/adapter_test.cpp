/*
 * Drives the emulated VGA as a DOS program would, through ports, int 10h, display memory and
 * console output, then checks what it holds. Results are read back by the same route or from
 * pc::vga(), which shows planes, palette and text cells directly. The machine is reset before each
 * test, so a test that needs mode 13h has to set it first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

// For mode numbers below 100h AH stays 0, the BIOS function that sets a mode, and AL carries the
// mode; 0x13 asks for 320x200 in 256 colours.
void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

class Adapter : public ::testing::Test {
protected:
    void SetUp() override { pc::testing::reset(); }
};

TEST_F(Adapter, DacKeepsLowSixBitsWithSeparateReadAndWriteState) {
    pc::outp(0x3C8, 7);
    // Three writes fill one colour and move on to the next, and each level loses its top two bits:
    // 70 is stored as 6, 127 as 63 and 64 as 0.
    for (std::uint8_t v : {70, 0, 127, 63, 64, 1}) pc::outp(0x3C9, v);  // colours 7 and 8
    pc::outp(0x3C7, 7);
    pc::outp(0x3C8, 200);  // a new write index does not move the read index
    std::vector<int> got;
    for (int i = 0; i < 6; ++i) got.push_back(pc::inp(0x3C9));
    EXPECT_EQ(got, (std::vector<int>{6, 0, 63, 63, 0, 1}));
    EXPECT_EQ(pc::inp(0x3C8), 200);
}

TEST_F(Adapter, DacWriteIndexWrapsAfterColour255) {
    pc::outp(0x3C8, 255);
    for (std::uint8_t v : {1, 2, 3, 4, 5, 6}) pc::outp(0x3C9, v);
    // Colour 255 takes bytes 765 to 767, so the fourth level, 4, must land at byte 0 and the sixth
    // at byte 2.
    EXPECT_EQ(pc::vga().dac()[765], 1);
    EXPECT_EQ(pc::vga().dac()[0], 4);
    EXPECT_EQ(pc::vga().dac()[2], 6);
}

TEST_F(Adapter, RegistersReadBackThroughTheirPorts) {
    set_mode(0x13);
    struct Case { std::uint16_t index_port; std::uint8_t index; std::uint8_t expected; };
    // Each register is selected through its index port and read at the next port up; the expected
    // bytes are what setting mode 13h leaves there.
    for (const Case& c : {Case{0x3C4, 0x04, 0x0E}, Case{0x3C4, 0x02, 0x0F}, Case{0x3CE, 0x05, 0x40},
                          Case{0x3CE, 0x06, 0x05}, Case{0x3D4, 0x09, 0x41}, Case{0x3D4, 0x13, 0x28},
                          Case{0x3D4, 0x14, 0x40}, Case{0x3D4, 0x17, 0xA3}, Case{0x3D4, 0x0C, 0x00}}) {
        pc::outp(c.index_port, c.index);
        EXPECT_EQ(pc::inp(std::uint16_t(c.index_port + 1)), c.expected) << std::hex << c.index;
    }
    pc::outpw(0x3D4, 0x1234);  // index 34h & 1Fh = 14h
    pc::outp(0x3D4, 0x14);
    EXPECT_EQ(pc::inp(0x3D5), 0x12);
}

TEST_F(Adapter, ModeSetClearsMemoryAndLoadsTheDefaultPalette) {
    set_mode(0x13);
    // Leaves a pixel and a changed red level behind, so that the second mode set has something to
    // undo; colour 1 must return to 0, 0, 42.
    pc::poke(pc::kVideoSegment, 100, 9);
    pc::outp(0x3C8, 1);
    pc::outp(0x3C9, 50);
    set_mode(0x13);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 100), 0);
    const auto& dac = pc::vga().dac();
    auto colour = [&](int i) { return std::vector<int>{dac[i * 3], dac[i * 3 + 1], dac[i * 3 + 2]}; };
    EXPECT_EQ(colour(1), (std::vector<int>{0, 0, 42}));
    EXPECT_EQ(colour(13), (std::vector<int>{63, 21, 63}));
    EXPECT_EQ(colour(31), (std::vector<int>{63, 63, 63}));
    EXPECT_EQ(colour(32), (std::vector<int>{0, 0, 63}));
    EXPECT_EQ(colour(40), (std::vector<int>{63, 0, 0}));
    EXPECT_EQ(colour(44), (std::vector<int>{63, 63, 0}));
    EXPECT_EQ(colour(104), (std::vector<int>{0, 0, 28}));
    EXPECT_EQ(colour(112), (std::vector<int>{28, 0, 0}));
    EXPECT_EQ(colour(248), (std::vector<int>{0, 0, 0}));
}

TEST_F(Adapter, Chain4WritesPickThePlaneByTheLowBits) {
    set_mode(0x13);
    // With chain-4 on, the low two bits of the offset choose the plane and the rest is the address
    // within it: 321 is plane 1, offset 320.
    pc::poke(pc::kVideoSegment, 321, 7);
    EXPECT_EQ(pc::vga().plane(1, 320), 7);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 321), 7);
    pc::pokew(pc::kVideoSegment, 0xFFFF, 0x0201);  // a word store wraps inside the segment
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 0xFFFF), 1);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 0), 2);
}

TEST_F(Adapter, PlanarWritesReachEveryPlaneOfTheMapMask) {
    set_mode(0x13);
    pc::outpw(0x3C4, 0x0604);  // chain-4 off
    // Low byte 02 selects the map mask and high byte 05, binary 0101, enables planes 0 and 2, so
    // one store writes both.
    pc::outpw(0x3C4, 0x0502);  // planes 0 and 2
    pc::poke(pc::kVideoSegment, 10, 0x33);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(pc::vga().plane(p, 10), p % 2 == 0 ? 0x33 : 0) << p;
    // With chain-4 off a load returns a single plane, the one picked here; plane 2 was written, so
    // 33h comes back.
    pc::outpw(0x3CE, 0x0204);  // read map 2
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 10), 0x33);
}

TEST_F(Adapter, BiosWritePixelStoresAtRowTimes320AndIgnoresOffScreenPoints) {
    set_mode(0x13);
    pc::Regs r;
    r.ax = 0x0C05; r.bx = 1; r.cx = 17; r.dx = 3;
    pc::int86(0x10, r);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 3 * 320 + 17), 5);
    // Column 320 of row 0 would fall on offset 320, the first pixel of row 1, if it were stored
    // without a range check.
    r.ax = 0x0C06; r.cx = 320; r.dx = 0;
    pc::int86(0x10, r);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 320), 0);
}

TEST_F(Adapter, ConsoleInMode13DrawsWholeCellsAtTheCursor) {
    set_mode(0x13);
    // The 9 marks pixels the console has not drawn, telling them from the glyph's 15 and the
    // cell's background 0.
    pc::fill(pc::kVideoSegment, 0, 9, 64000);
    pc::print("\rA");
    int lit = 0, other = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            int v = pc::peek(pc::kVideoSegment, std::uint16_t(y * 320 + x));
            if (v == 15) ++lit; else if (v != 0) ++other;
        }
    EXPECT_GT(lit, 8);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 8), 9);  // the next cell is untouched
    pc::print("\r ");
    EXPECT_EQ(pc::peek(pc::kVideoSegment, 3 * 320 + 3), 0);  // a blank replaces the glyph
}

TEST_F(Adapter, ConsoleInTextModeWritesCellsAndWraps) {
    pc::print("ab\ncd\tx");
    const pc::TextScreen& t = pc::vga().text();
    EXPECT_EQ(t.at(0, 0).ch, 'a');
    EXPECT_EQ(t.at(1, 1).ch, 'd');
    EXPECT_EQ(t.at(8, 1).ch, 'x');
    EXPECT_EQ(t.cursor_x, 9);
    // gotoxy counts from 1, so this is the last cell, column 79 of row 24. After y fills it, z
    // needs a new line, and the scroll carries y up to row 23.
    pc::gotoxy(80, 25);
    pc::print("yz");
    EXPECT_EQ(pc::vga().text().at(0, 24).ch, 'z');  // wrapped and scrolled
    EXPECT_EQ(pc::vga().text().at(79, 23).ch, 'y');
}

TEST_F(Adapter, ChangeCounterMovesOnEveryWriteOfWhatTheMonitorShowsAndNotOnReads) {
    set_mode(0x13);
    const pc::Segment heap = pc::farcalloc(64000).seg;
    const pc::Segment video = pc::kVideoSegment;
    std::uint8_t buffer[16] = {1, 2, 3};
    pc::Frame frame;
    pc::Regs cursor_read;
    struct Case {
        const char* what;
        std::function<void()> act;
        bool changes;
    };
    // The cases run in this order on one machine and build on each other: the repeated 0x2913
    // needs the CRT write before it, the second latch finds the start address already taken over,
    // and the text cases follow the set of mode 03h.
    const Case cases[] = {
        {"a store to display memory", [&] { pc::poke(video, 5, 1); }, true},
        {"a copy to display memory", [&] { pc::copy(heap, 0, video, 0, 64000); }, true},
        {"a fill of display memory", [&] { pc::fill(video, 9, 3, 100); }, true},
        {"a word fill of display memory", [&] { pc::fill_words(video, 9, 0x0304, 100); }, true},
        {"a write from the host", [&] { pc::write(video, 70, buffer, 16); }, true},
        {"a copy inside display memory", [&] { pc::copy(video, 0, video, 1000, 100); }, true},
        {"a load from display memory", [&] { pc::peek(video, 5); }, false},
        {"a read into the host", [&] { pc::read(video, 0, buffer, 16); }, false},
        {"a copy from display memory", [&] { pc::copy(video, 0, heap, 0, 64000); }, false},
        {"stores to the heap", [&] { pc::poke(heap, 1, 2); pc::fill(heap, 0, 1, 64000); }, false},
        {"a sequencer register", [] { pc::outpw(0x3C4, 0x0E02); }, true},
        {"a graphics controller register", [] { pc::outpw(0x3CE, 0x4105); }, true},
        {"a CRT controller register", [] { pc::outpw(0x3D4, 0x2913); }, true},
        {"an attribute register", [] { pc::outp(0x3C0, 0x10); pc::outp(0x3C0, 0x40); }, true},
        {"the miscellaneous output", [] { pc::outp(0x3C2, 0x62); }, true},
        {"the pixel mask", [] { pc::outp(0x3C6, 0x7F); }, true},
        {"a DAC colour", [] { pc::outp(0x3C8, 9); pc::outp(0x3C9, 33); }, true},
        {"a register written with the value it holds", [] { pc::outpw(0x3D4, 0x2913); }, false},
        {"index writes",
         [] { for (std::uint16_t port : {0x3C4, 0x3CE, 0x3D4, 0x3C7, 0x3C8}) pc::outp(port, 4); },
         false},
        {"port reads", [] { pc::inp(0x3C5); pc::inp(0x3D5); pc::inp(0x3C9); pc::inp(0x3DA); }, false},
        {"a start address", [] { pc::outpw(0x3D4, 0x100C); }, true},
        {"the retrace latching it", [] { pc::vga().latch_start_address(); }, true},
        {"the retrace latching it again", [] { pc::vga().latch_start_address(); }, false},
        {"a scan-out", [&] { pc::vga().scan_out(frame); }, false},
        {"a mode set", [] { set_mode(0x03); }, true},
        {"text on the text screen", [] { pc::print("x"); }, true},
        {"a cursor read", [&] { cursor_read.ax = 0x0300; pc::int86(0x10, cursor_read); }, false},
        {"the cursor moved", [] { pc::gotoxy(10, 5); }, true},
        {"the text screen cleared", [] { pc::clrscr(); }, true},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so only that case's action is judged; how far the counter moves
        // is left open.
        const std::uint64_t before = pc::vga().changes();
        c.act();
        EXPECT_EQ(pc::vga().changes() != before, c.changes) << c.what;
    }
}

}  // namespace
