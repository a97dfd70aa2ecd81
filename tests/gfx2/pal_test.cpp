/*
 * Tests the three-byte palette entry Pal on its own, through the emulated DAC and as raw memory.
 * The helpers holding and levels write and read the fields directly, so the methods are checked
 * independently of each other. Tests that touch the DAC reset the machine first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <type_traits>

#include "GFX2/GFX2.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using Levels = std::array<int, 3>;

// The levels are widened to int so that a failure prints them as numbers and not as characters.
Levels levels(const GFX2::Pal& p) { return {p.R, p.G, p.B}; }

// Going round PalSet allows start values above 63, such as the 255 in one of the cases.
GFX2::Pal holding(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    GFX2::Pal p;
    p.R = r;
    p.G = g;
    p.B = b;
    return p;
}

// An array of Pal can be copied as a block of DAC bytes only if there is no padding between
// entries.
static_assert(sizeof(GFX2::Pal) == 3);
static_assert(std::is_standard_layout_v<GFX2::Pal>);

TEST(Pal, StartsBlackAlsoInArrays) {
    GFX2::Pal colours[64];
    for (const GFX2::Pal& p : colours) EXPECT_EQ(levels(p), (Levels{0, 0, 0}));
}

TEST(Pal, SetStepUpAndStepDown) {
    // The limits differ by method: PalSet turns 64 and 70 into 0, while PalInc brings 70 and 255
    // down to 63. PalDec stops at 0.
    const struct {
        const char* what;
        Levels before;
        void (*op)(GFX2::Pal&);
        Levels after;
    } cases[] = {
        {"set 70 63 64", {1, 1, 1}, [](GFX2::Pal& p) { p.PalSet(70, 63, 64); }, {0, 63, 0}},
        {"set 0 1 62", {9, 9, 9}, [](GFX2::Pal& p) { p.PalSet(0, 1, 62); }, {0, 1, 62}},
        {"inc", {63, 62, 0}, [](GFX2::Pal& p) { p.PalInc(); }, {63, 63, 1}},
        {"inc above 63", {70, 255, 64}, [](GFX2::Pal& p) { p.PalInc(); }, {63, 63, 63}},
        {"dec", {0, 1, 63}, [](GFX2::Pal& p) { p.PalDec(); }, {0, 0, 62}},
    };
    for (const auto& c : cases) {
        GFX2::Pal p = holding(std::uint8_t(c.before[0]), std::uint8_t(c.before[1]),
                              std::uint8_t(c.before[2]));
        c.op(p);
        EXPECT_EQ(levels(p), c.after) << c.what;
    }
}

TEST(Pal, PutAndGetRoundTripThroughTheDac) {
    pc::testing::reset();
    GFX2::Pal out;
    out.PalSet(10, 20, 30);
    out.PalPut(5);
    const auto& dac = pc::vga().dac();
    // Colour 5 starts at byte 5 * 3 = 15 of the DAC.
    EXPECT_EQ(dac[15], 10);
    EXPECT_EQ(dac[16], 20);
    EXPECT_EQ(dac[17], 30);
    GFX2::Pal in;
    in.PalGet(5);
    EXPECT_EQ(levels(in), (Levels{10, 20, 30}));
}

TEST(Pal, PutWritesTheIndexThenRedGreenBlue) {
    pc::Settings st;
    st.record_ports = true;
    pc::testing::reset(st);
    holding(1, 2, 3).PalPut(200);
    // The index goes to port 0x3C8 once, and the three levels follow through 0x3C9 in this order,
    // as the DAC takes them.
    const std::vector<pc::testing::PortWrite> expected = {
        {0x3C8, 200}, {0x3C9, 1}, {0x3C9, 2}, {0x3C9, 3}};
    EXPECT_EQ(pc::testing::port_writes(), expected);
}

TEST(Pal, AnArrayIsLaidOutAsTheDac) {
    GFX2::Pal colours[2];
    colours[0].PalSet(1, 2, 3);
    colours[1].PalSet(4, 5, 6);
    std::uint8_t bytes[6];
    std::memcpy(bytes, colours, sizeof bytes);
    EXPECT_EQ(std::vector<int>(bytes, bytes + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
