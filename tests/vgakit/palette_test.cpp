/*
 * Checks the palette routines from two sides: the levels the DAC ends up with and the port writes
 * that put them there. The write log also takes in a test's own preparation, so tests clear it
 * before the call they examine. FadeUp and PalPlay take their colours from shared tables, which
 * the tests fill first, directly or through GrabPallette.
 */
#include <algorithm>
#include <array>

#include "vgakit_fixture.h"

namespace {

using namespace vgakit;
using pc::testing::PortWrite;
using Writes = std::vector<PortWrite>;

class Palette : public VgakitTest {
protected:
    // The DAC is one flat array with three levels a colour, so colour 7 starts at index 21.
    static std::array<std::uint8_t, 3> dac_entry(int color) {
        const auto& dac = pc::vga().dac();
        return {dac[std::size_t(color) * 3], dac[std::size_t(color) * 3 + 1], dac[std::size_t(color) * 3 + 2]};
    }

    // Sets every DAC colour c to levels made from c, all different and within 0..63.
    static void load_test_colours() {
        // Colour 200 becomes 8, 50, 56. The first two levels together differ for every colour, so
        // a mixed-up entry shows.
        for (int c = 0; c < 256; ++c)
            Pal(std::uint8_t(c), std::uint8_t(c % 64), std::uint8_t(c / 4), std::uint8_t((c * 7) % 64));
        // Drops these 1024 writes from the log, so that only those of the call under test are
        // left.
        pc::testing::clear_port_writes();
    }

    // The DAC colours written since the last clear, in order (write index, then R G B).
    static std::vector<int> colours_written() {
        std::vector<int> colours;
        for (const PortWrite& w : writes())
            if (w.port == 0x3C8) colours.push_back(w.value);
        return colours;
    }
};

TEST_F(Palette, PalWritesTheIndexThenRGBAndTheDacKeepsSixBits) {
    Pal(7, 70, 1, 2);
    EXPECT_EQ(writes(), (Writes{{0x3C8, 7}, {0x3C9, 70}, {0x3C9, 1}, {0x3C9, 2}}));
    // 70 goes out to the port unchanged, and the DAC keeps 70 & 63, which is 6.
    EXPECT_EQ(dac_entry(7), (std::array<std::uint8_t, 3>{6, 1, 2}));
}

TEST_F(Palette, GetPalReadsOneEntryThroughTheReadIndex) {
    Pal(9, 10, 20, 30);
    pc::testing::clear_port_writes();
    std::uint8_t r = 0, g = 0, b = 0;
    GetPal(9, &r, &g, &b);
    // Only the index is a write; the three levels come from port reads, which this log does not
    // hold.
    EXPECT_EQ(writes(), (Writes{{0x3C7, 9}}));
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
}

TEST_F(Palette, SetAllPalSendsTheWholePaletteInOneBurstAndLeavesItsSourceAlone) {
    std::array<std::uint8_t, 768> pal;
    // The values pass 63 from index 13 on, so the port must show them whole and the DAC cut to six
    // bits.
    for (std::size_t i = 0; i < pal.size(); ++i) pal[i] = std::uint8_t(i * 5);
    const auto before = pal;
    SetAllPal(pal.data());
    const Writes& w = pc::testing::port_writes();
    // One index and 768 levels: the DAC moves on to the next colour by itself after each three.
    ASSERT_EQ(w.size(), 769u);
    EXPECT_EQ(w[0], (PortWrite{0x3C8, 0}));
    for (std::size_t i = 0; i < 768; ++i) {
        EXPECT_EQ(w[i + 1], (PortWrite{0x3C9, pal[i]}));
        EXPECT_EQ(pc::vga().dac()[i], pal[i] & 63) << i;
    }
    EXPECT_EQ(pal, before);
}

TEST_F(Palette, RotatepalTurnsStartToEndAndShowsOnlyThoseAfterARetrace) {
    RGB pal[256];
    for (int i = 0; i < 256; ++i) pal[i][0] = pal[i][1] = pal[i][2] = std::uint8_t(i % 64);
    // Marks the last entry, whose green would otherwise be 18, so that its move to the start can
    // be seen.
    pal[210][1] = 50;
    const std::uint64_t frame = pc::frame_count();
    rotatepal(pal, 1, 210);
    EXPECT_GT(pc::frame_count(), frame);
    EXPECT_EQ(pal[0][0], 0);
    EXPECT_EQ(pal[1][1], 50);                 // old 210
    EXPECT_EQ(pal[2][0], 1);                  // old 1
    EXPECT_EQ(pal[210][0], 209 % 64);         // old 209
    EXPECT_EQ(pal[211][0], 211 % 64);
    std::vector<int> expected(210);
    for (int i = 0; i < 210; ++i) expected[std::size_t(i)] = i + 1;
    EXPECT_EQ(colours_written(), expected);
    EXPECT_EQ(dac_entry(1)[1], 50);
}

TEST_F(Palette, RotatepalOfOneEntryOrOfABackwardRange) {
    RGB pal[256] = {};
    pal[5][0] = 33;
    rotatepal(pal, 5, 5);
    // A range of one still sends its colour, though turning it changes nothing.
    EXPECT_EQ(colours_written(), std::vector<int>{5});
    EXPECT_EQ(pal[5][0], 33);
    pc::testing::clear_port_writes();
    pal[9][0] = 44;
    rotatepal(pal, 9, 8);  // end before start: nothing moves, nothing is written
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(pal[8][0], 0);
    EXPECT_EQ(pal[9][0], 44);
}

TEST_F(Palette, GrabBlackoutAndFadeUpBringTheColoursBackExactly) {
    load_test_colours();
    const auto colours = pc::vga().dac();
    GrabPallette();
    Blackout();
    EXPECT_TRUE(std::all_of(pc::vga().dac().begin(), pc::vga().dac().end(), [](auto v) { return v == 0; }));
    const std::uint64_t frame = pc::frame_count();
    FadeUp();
    EXPECT_EQ(pc::frame_count(), frame + 64);
    EXPECT_EQ(pc::vga().dac(), colours);
    Blackout();
    RestorePallette();
    EXPECT_EQ(pc::vga().dac(), colours);
}

TEST_F(Palette, FadeUpOnlyRaisesLevels) {
    // FadeUp heads for the levels in Pall2: green 5 climbs to 10, while red 40 is already above
    // and stays.
    for (auto& entry : Pall2) entry[0] = entry[1] = entry[2] = 10;
    Pal(3, 40, 5, 10);
    FadeUp();
    EXPECT_EQ(dac_entry(3), (std::array<std::uint8_t, 3>{40, 10, 10}));
}

TEST_F(Palette, FadeDownLowersEachLevelOneAStepToBlack) {
    // Green runs from 0 to 20, so levels reach 0 at different steps and must then stay there
    // rather than wrap.
    for (int c = 0; c < 256; ++c) Pal(std::uint8_t(c), 20, std::uint8_t(c % 21), 0);
    pc::testing::clear_port_writes();
    FadeDown();
    EXPECT_TRUE(std::all_of(pc::vga().dac().begin(), pc::vga().dac().end(), [](auto v) { return v == 0; }));
    // 64 steps, each reading and writing every colour in turn: read index, write index, R G B.
    const Writes& w = pc::testing::port_writes();
    ASSERT_EQ(w.size(), 64u * 256u * 5u);
    for (std::size_t i = 0; i < w.size(); i += 5) {
        const std::uint8_t c = std::uint8_t(i / 5 % 256);
        ASSERT_EQ(w[i], (PortWrite{0x3C7, c})) << i;
        ASSERT_EQ(w[i + 1], (PortWrite{0x3C8, c})) << i;
        ASSERT_EQ(w[i + 2].port, 0x3C9);
    }
    // Step 1 lowers colour 0's red from 20 to 19; colour 20's green is 0 from step 20 on.
    EXPECT_EQ(w[2].value, 19);
    // The index is ((step - 1) * 256 + colour) * 5, plus 3 for green. Colour 20 starts with green
    // 20, so it is 1 after step 19 and 0 after step 20.
    EXPECT_EQ(w[(19 * 256 + 20) * 5 + 3].value, 0);
    EXPECT_EQ(w[(18 * 256 + 20) * 5 + 3].value, 1);
}

TEST_F(Palette, PalPlayTurnsEntriesUpToTwoHundredAndNeverWritesColourZero) {
    for (int i = 0; i < 256; ++i) {
        // Entry 199 is 7, 3, 1 and entry 200 is 8, 3, 1, so neighbours at the end of the turning
        // range can be told apart.
        Pall[i][0] = std::uint8_t(i % 64);
        Pall[i][1] = std::uint8_t(i / 64);
        Pall[i][2] = 1;
    }
    const auto colour0 = dac_entry(0);
    PalPlay();
    // Colours 201 to 255 are sent too, though they do not turn; entry 0 turns in Pall but is not
    // sent.
    std::vector<int> expected(255);
    for (int i = 0; i < 255; ++i) expected[std::size_t(i)] = i + 1;
    EXPECT_EQ(colours_written(), expected);
    EXPECT_EQ(dac_entry(0), colour0);
    EXPECT_EQ(dac_entry(1), (std::array<std::uint8_t, 3>{0, 0, 1}));        // old 0
    EXPECT_EQ(dac_entry(200), (std::array<std::uint8_t, 3>{199 % 64, 3, 1}));  // old 199
    EXPECT_EQ(dac_entry(201), (std::array<std::uint8_t, 3>{201 % 64, 3, 1}));  // as it was
    EXPECT_EQ(Pall[0][0], 200 % 64);                                          // old 200
}

}  // namespace
