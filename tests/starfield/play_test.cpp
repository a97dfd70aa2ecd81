// The frame loop under scripted keys, and the palette and band that Init sets up.
#include <array>
#include <ostream>

#include "tests/starfield/starfield_fixture.h"

namespace {

using starfield::Stars;

struct Keys {
    const char* name;
    const char* script;
    // Depth of a star at 200 after the loop, given the number of frames it ran.
    int (*depth_after)(int frames);
    friend std::ostream& operator<<(std::ostream& os, const Keys& c) { return os << c.name; }
};

class PlayTest : public StarfieldTest, public ::testing::WithParamInterface<Keys> {};

// Each frame moves the stars once; the frame that reads Esc still moves them nearer.
TEST_P(PlayTest, SpaceSendsTheStarsAwayAndOtherKeysBringThemBack) {
    pc::Settings settings;
    settings.keys = GetParam().script;
    start(settings);
    Stars[0] = starfield::Star{10, 10, 200};
    const std::uint64_t before = pc::frame_count();
    starfield::Play();
    const int frames = int(pc::frame_count() - before);
    EXPECT_EQ(Stars[0].z, GetParam().depth_after(frames)) << frames << " frames";
    EXPECT_FALSE(pc::kbhit());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PlayTest,
    ::testing::Values(
        Keys{"esc_ends_after_one_frame", "Esc", [](int frames) { return frames == 1 ? 198 : -1; }},
        Keys{"space_then_esc", "Space Esc", [](int frames) { return frames == 2 ? 200 : -1; }},
        Keys{"space_recedes", "Space +10f Esc",
             [](int frames) { return 200 + 2 * (frames - 1) - 2; }},
        Keys{"no_key_approaches", "+10f Esc", [](int frames) { return 200 - 2 * frames; }},
        Keys{"other_key_approaches", "x +10f Esc", [](int frames) { return 200 - 2 * frames; }},
        // Alt+D: 0 then scan code 32, no Space.
        Keys{"extended_key_is_no_space", "#0,32 +10f Esc",
             [](int frames) { return 200 - 2 * frames; }}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(StarfieldTest, LoopErasesTheLastPositionsAndShowsTheNewOnes) {
    pc::Settings settings;
    settings.keys = "+10f Esc";
    start(settings);
    Stars[0] = starfield::Star{10, 10, 100};
    starfield::Play();
    // The last frame showed the star at its depth before the last move.
    const std::int16_t z = std::int16_t(Stars[0].z + 2);
    ASSERT_LT(z, 90);
    EXPECT_EQ(shown(1280 / z + 160, 1280 / z + 100), starfield::StarColour(z));
    EXPECT_EQ(pixels_other_than(0), 1);
}

TEST_F(StarfieldTest, PaletteSetsTheStarRampAndFourMoreColours) {
    pc::Frame before;
    pc::vga().scan_out(before);
    starfield::SetStarPalette();
    pc::Frame after;
    pc::vga().scan_out(after);
    for (int c = 0; c < 256; ++c) {
        std::array<int, 3> want = {before.dac[3 * c], before.dac[3 * c + 1], before.dac[3 * c + 2]};
        if (c >= 32 && c <= 63) want = {c - 22, c - 22, c - 2};
        if (c == 247) want = {20, 20, 20};
        if (c == 136) want = {30, 0, 0};
        if (c == 101) want = {40, 0, 0};
        if (c == 19) want = {60, 0, 0};
        const std::array<int, 3> got = {after.dac[3 * c], after.dac[3 * c + 1],
                                        after.dac[3 * c + 2]};
        EXPECT_EQ(got, want) << "colour " << c;
    }
}

TEST_F(StarfieldTest, BandShowsTheLogoBytesRowByRow) {
    for (int i = 0; i < starfield::kBandRows * starfield::kBandColumns; ++i)
        starfield::logoptr()[std::uint32_t(i)] = std::uint8_t(i % 251 + 1);
    starfield::DrawBand();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(shown(x, y), (y * 320 + x) % 251 + 1) << x << "," << y;
    EXPECT_EQ(pixels_other_than(0), 16000);
    pc::fill(starfield::logoptr().seg, 0, 0, 16000);
}

}  // namespace
