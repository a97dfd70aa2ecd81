// One fade: the start half written entry by entry, then a burst after each retrace,
// every level one step nearer the other half each frame.
#include <algorithm>
#include <array>
#include <vector>

#include "crossfade_fixture.h"

namespace {

using namespace crossfade;
using pc::testing::PortWrite;
using Palette = std::array<std::uint8_t, 768>;

struct Wait {
    std::int16_t del;
    std::uint64_t frame;  // retraces when the wait began
};
// The callback receives nothing but del, so it has to record through this global; SetUp empties it
// before each test.
std::vector<Wait> waits;

void record_wait(std::int16_t del) { waits.push_back({del, pc::frame_count()}); }

struct FadeCase {
    std::int16_t direction, farin;
};

class Fading : public CrossfadeTest, public ::testing::WithParamInterface<FadeCase> {
protected:
    void SetUp() override {
        CrossfadeTest::SetUp();
        for (int i = 0; i < 256; ++i) {
            // The levels stay within 0..63 and the distances between the halves run from 0 to 63.
            // Entry 255, for example, goes from 63, 63, 0 to 0, 0, 63, while entry 0 does not
            // change at all.
            source[i][0] = std::uint8_t(i % 64);
            source[i][1] = 63;
            source[i][2] = 0;
            dest[i][0] = 0;
            dest[i][1] = std::uint8_t(63 - i % 64);
            dest[i][2] = std::uint8_t(i / 4);
        }
        waits.clear();
    }

    static Palette flat(const vgakit::RGB* half) {
        Palette p;
        for (std::size_t i = 0; i < 768; ++i) p[i] = half[i / 3][i % 3];
        return p;
    }

    // The start half moved n steps toward the other.
    static Palette moved(const Palette& from, const Palette& to, int n) {
        Palette p;
        // The clamp stops a level at its target instead of passing it. With n = 20, a level going
        // from 63 to 0 is at 43, and one going from 0 to 15 has stayed at 15 since step 15.
        for (std::size_t i = 0; i < 768; ++i) p[i] = std::uint8_t(from[i] + std::clamp(to[i] - from[i], -n, n));
        return p;
    }
};

TEST_P(Fading, ShowsTheStartHalfMovedOneStepAFrame) {
    const auto [direction, farin] = GetParam();
    const Palette start = flat(direction ? source : dest), other = flat(direction ? dest : source);
    Crossfade(direction, 7, farin, record_wait);

    const std::vector<PortWrite>& w = pc::testing::port_writes();
    // The first pass takes 256 index writes and 768 levels, 1024 in all. Each burst takes one
    // index and 768 levels, and frames 0 to farin make farin + 1 bursts: 17173 writes for farin
    // 20. The size must hold before the indexing below.
    ASSERT_EQ(w.size(), 1024u + 769u * std::size_t(farin + 1));
    for (std::size_t i = 0; i < 256; ++i) {
        ASSERT_EQ(w[4 * i], (PortWrite{0x3C8, std::uint8_t(i)}));
        for (std::size_t c = 0; c < 3; ++c) ASSERT_EQ(w[4 * i + 1 + c].value, start[3 * i + c]) << i;
    }
    for (int n = 0; n <= farin; ++n) {
        const std::size_t at = 1024 + 769 * std::size_t(n);
        ASSERT_EQ(w[at], (PortWrite{0x3C8, 0})) << n;
        Palette burst;
        for (std::size_t i = 0; i < 768; ++i) burst[i] = w[at + 1 + i].value;
        ASSERT_EQ(burst, moved(start, other, n)) << "frame " << n;
    }
    // One wait of del a frame, each frame one retrace after the one before.
    ASSERT_EQ(waits.size(), std::size_t(farin + 1));
    for (std::size_t n = 0; n < waits.size(); ++n) EXPECT_EQ(waits[n].del, 7);
    for (std::size_t n = 1; n < waits.size(); ++n) EXPECT_EQ(waits[n].frame, waits[n - 1].frame + 1) << n;
}

// Farin 63 covers the largest distance in either direction, 20 stops part of the way, and 0 sends
// a single burst that still equals the start half.
INSTANTIATE_TEST_SUITE_P(Fades, Fading,
                         ::testing::Values(FadeCase{1, 63}, FadeCase{0, 63}, FadeCase{1, 20}, FadeCase{0, 0}),
                         [](const auto& test) {
                             return "direction" + std::to_string(test.param.direction) + "_frames" +
                                    std::to_string(test.param.farin + 1);
                         });

// This test uses the parameterised fixture without a parameter, so it must not call GetParam. The
// largest distance is 63, which makes 63 the smallest farin that brings every level to its target.
TEST_F(Fading, AFullFadeEndsOnTheOtherHalfAndLeavesTheTableAlone) {
    const Palette s = flat(source), d = flat(dest);
    Crossfade(1, 0, 63, record_wait);
    const std::vector<PortWrite>& w = pc::testing::port_writes();
    Palette last;
    // Reading back from the end of the log also requires that no port write follows the last
    // burst.
    for (std::size_t i = 0; i < 768; ++i) last[i] = w[w.size() - 768 + i].value;
    EXPECT_EQ(last, d);
    EXPECT_EQ(flat(source), s);
    EXPECT_EQ(flat(dest), d);
}

}  // namespace
