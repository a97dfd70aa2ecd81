// mergepic: from.cel alone, re-numbered in the order its colours are first met, shown
// until a key.
#include <gtest/gtest.h>

#include <set>

#include "cel_fixture.h"

namespace {

using namespace crossfade_test;

TEST(Mergepic, ShowsTheFirstPictureRenumberedColumnByColumnUntilAKey) {
    const Cel from = sample("from.cel");
    // The folder holds no to.cel: mergepic does not read it.
    const scenario::Run r = run_in("mergepic", folder_with("mergepic", {{"from.cel", from}}), "+1s x", "key");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.events("getch").size(), 1u);
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
    EXPECT_TRUE(dac_bursts(r).empty());

    const scenario::Capture* shown = r.first("key");
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->frame.pixels.size(), 64000u);
    EXPECT_TRUE(looks_like(shown->frame.pixels, shown->frame.dac, from));

    // New numbers appear as 1, 2, 3 ... scanning column by column; one a distinct colour.
    std::set<std::array<std::uint8_t, 3>> colours;
    int next = 1;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 200; ++y) {
            const int n = scenario::pixel(shown->frame, x, y);
            ASSERT_LE(n, next) << x << "," << y;
            if (n == next) ++next;
            if (n != 0) colours.insert(from.colour_at(std::size_t(y * 320 + x)));
        }
    EXPECT_EQ(std::size_t(next - 1), colours.size());
    for (std::size_t i = std::size_t(3 * next); i < 768; ++i) ASSERT_EQ(shown->frame.dac[i], 0) << i / 3;
}

}  // namespace
