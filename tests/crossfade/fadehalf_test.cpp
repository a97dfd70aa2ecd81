// fadehalf: to.cel alone, faded in from black and out again; the key ends the loop after
// the fade it came in, a fade of 21 frames follows, and a second key ends the program.
#include <gtest/gtest.h>

#include <algorithm>

#include "cel_fixture.h"

namespace {

using namespace crossfade_test;

struct HalfCase {
    const char* name;
    const char* keys;
    std::size_t full_fades;
    int status;
};

class Fadehalf : public ::testing::TestWithParam<HalfCase> {};

TEST_P(Fadehalf, FadesInAndOutThenPartlyAfterTheKey) {
    const HalfCase& c = GetParam();
    const Cel to = sample("to.cel");
    // The folder holds no from.cel: fadehalf does not read it.
    const scenario::Run r = run_in("fadehalf", folder_with("fadehalf", {{"to.cel", to}}), c.keys, "mode");
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, "");

    const auto f = fades(r);
    ASSERT_EQ(f.size(), c.full_fades + 1);
    const Palette black{}, dest = f[0].back().palette;
    EXPECT_EQ(f[0].front().palette, black);
    for (std::size_t i = 0; i < c.full_fades; ++i) {
        ASSERT_EQ(f[i].size(), 64u);
        EXPECT_EQ(f[i].front().palette, i % 2 ? dest : black) << "fade " << i;
        EXPECT_EQ(f[i].back().palette, i % 2 ? black : dest) << "fade " << i;
    }
    // The partial fade runs on in the next direction for 21 frames.
    const std::vector<Burst>& partial = f.back();
    ASSERT_EQ(partial.size(), 21u);
    const bool in = c.full_fades % 2 == 0;
    EXPECT_EQ(partial.front().palette, in ? black : dest);
    Palette last;
    for (std::size_t i = 0; i < 768; ++i) last[i] = std::uint8_t(in ? std::min(dest[i], std::uint8_t(20))
                                                                     : std::max(dest[i] - 20, 0));
    EXPECT_EQ(partial.back().palette, last);

    if (c.status == 0) {
        EXPECT_EQ(r.events("getch").size(), 2u);
        const scenario::Capture* merged = r.last("mode");
        ASSERT_NE(merged, nullptr);
        EXPECT_TRUE(looks_like(merged->frame.pixels, dest, to));
    }
}

// A fade is 64 frames of about 3 ticks: some 10 seconds.
INSTANTIATE_TEST_SUITE_P(
    Keys, Fadehalf,
    ::testing::Values(HalfCase{"key_in_first_fade_second_key_waiting", "+3s x y", 1, 0},
                      HalfCase{"key_in_second_fade", "+12s x +1s y", 2, 0},
                      HalfCase{"waits_for_the_second_key", "+3s x", 1, 124}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
