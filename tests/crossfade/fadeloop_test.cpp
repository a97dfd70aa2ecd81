// fadeloop: fades one way and back, tests the keyboard after every fade, and runs one
// more fade after the key, which it leaves unread.
#include <gtest/gtest.h>

#include "cel_fixture.h"

namespace {

using namespace crossfade_test;

struct LoopCase {
    const char* name;
    const char* keys;
    std::size_t fades;
};

class Fadeloop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(Fadeloop, AlternatesAndRunsOneMoreFadeAfterTheKey) {
    const LoopCase& c = GetParam();
    const Cel from = sample("from.cel"), to = sample("to.cel");
    const scenario::Run r =
        run_in("fadeloop", folder_with("fadeloop", {{"from.cel", from}, {"to.cel", to}}), c.keys, "mode");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(r.events("getch").empty());

    const auto f = fades(r);
    ASSERT_EQ(f.size(), c.fades);
    const Palette source = f[0].front().palette, dest = f[0].back().palette;
    for (std::size_t i = 0; i < f.size(); ++i) {
        ASSERT_EQ(f[i].size(), 64u);
        EXPECT_EQ(f[i].front().palette, i % 2 ? dest : source) << "fade " << i;
        EXPECT_EQ(f[i].back().palette, i % 2 ? source : dest) << "fade " << i;
    }
    const scenario::Capture* merged = r.last("mode");
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(looks_like(merged->frame.pixels, source, from));
    EXPECT_TRUE(looks_like(merged->frame.pixels, dest, to));
}

// A fade is 64 frames of about 2 ticks: some 7 seconds.
INSTANTIATE_TEST_SUITE_P(Keys, Fadeloop,
                         ::testing::Values(LoopCase{"key_in_first_fade", "+3s x", 2},
                                           LoopCase{"key_in_second_fade", "+10s x", 3}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
