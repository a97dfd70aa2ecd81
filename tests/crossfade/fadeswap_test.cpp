// fadeswap and fadeswapb, the same program on two forms of vgakit: fades back and
// forth, the key noticed only after every second fade and left unread.
#include <gtest/gtest.h>

#include "cel_fixture.h"

namespace {

using namespace crossfade_test;

class Fadeswap : public ::testing::TestWithParam<const char*> {};

TEST_P(Fadeswap, RunsPassesOfTwoFadesUntilAKeyAndLeavesItUnread) {
    const Cel from = sample("from.cel"), to = sample("to.cel");
    // The key comes during the first fade of the second pass.
    const scenario::Run r =
        run_in(GetParam(), folder_with("fadeswap", {{"from.cel", from}, {"to.cel", to}}), "+2300ms x", "mode");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.events("getch").empty());
    EXPECT_TRUE(r.events("key").empty());

    const auto f = fades(r);
    ASSERT_EQ(f.size(), 4u);
    const Palette source = f[0].front().palette, dest = f[0].back().palette;
    // Directions 1, 0, 0, 1.
    const bool forward[] = {true, false, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(f[i].size(), 64u);
        EXPECT_EQ(f[i].front().palette, forward[i] ? source : dest) << "fade " << i;
        EXPECT_EQ(f[i].back().palette, forward[i] ? dest : source) << "fade " << i;
        for (std::size_t n = 1; n < 64; ++n) ASSERT_EQ(f[i][n].frame, f[i][n - 1].frame + 1) << i << ":" << n;
    }

    // The merged picture, last shown before text mode.
    const scenario::Capture* merged = r.last("mode");
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(looks_like(merged->frame.pixels, source, from));
    EXPECT_TRUE(looks_like(merged->frame.pixels, dest, to));
    EXPECT_EQ(merged->frame.dac, dest);
}

INSTANTIATE_TEST_SUITE_P(Forms, Fadeswap, ::testing::Values("fadeswap", "fadeswapb"),
                         [](const auto& test) { return std::string(test.param); });

TEST(FadeswapSamePictures, ChangeNothingVisible) {
    const Cel from = sample("from.cel");
    const scenario::Run r = run_in("fadeswap", folder_with("fadeswap-same", {{"from.cel", from}, {"to.cel", from}}),
                                   "+1s x", "mode");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<Burst> bursts = dac_bursts(r);
    ASSERT_EQ(bursts.size(), 128u);
    for (const Burst& b : bursts) ASSERT_EQ(b.palette, bursts.front().palette);
    const scenario::Capture* merged = r.last("mode");
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(looks_like(merged->frame.pixels, bursts.front().palette, from));
}

}  // namespace
