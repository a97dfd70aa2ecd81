// ringtrail run headless: the frames, the turning palette, the fade and the ending key.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "effects/ringtrail/ringtrail.h"
#include "platform/vga.h"
#include "tests/scenario/scenario.h"

namespace {

scenario::Run run_ringtrail(const std::string& keys, const std::string& capture_at) {
    return scenario::run({.program = "ringtrail",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "20"}},
                          .workdir = scenario::temp_dir("ringtrail")});
}

bool ends_with(const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

// Expects the ring's cells at (x, y) of the frame to be colour.
void expect_ring(const pc::Frame& f, int x0, int y0, std::uint8_t colour) {
    int wrong = 0;
    for (int y = 0; y < ringtrail::kRingSize; ++y)
        for (int x = 0; x < ringtrail::kRingSize; ++x)
            if (ringtrail::ring[y][x] && scenario::pixel(f, x0 + x, y0 + y) != colour) ++wrong;
    EXPECT_EQ(wrong, 0) << "ring at " << x0 << "," << y0 << " in " << int(colour);
}

// A key ends the loop before the next frame; the fade and the key read follow.
struct Ending {
    const char* name;
    const char* keys;
    int frames;  // frames drawn: 0 or 1
};

class EndingKey : public ::testing::TestWithParam<Ending> {};

TEST_P(EndingKey, EndsTheLoopThenFadesWithoutAnotherKey) {
    const Ending& e = GetParam();
    const scenario::Run r = run_ringtrail(e.keys, "mode");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");

    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("mode 13"), std::string::npos);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);

    // A frame turns colours 1 .. 210; each of the 64 fade steps reads and writes all 256.
    std::vector<std::string> indexes;
    std::size_t dac_reads = 0;
    for (const std::string& line : r.trace) {
        if (line.find(" out 3C8 ") != std::string::npos) indexes.push_back(line.substr(line.size() - 2));
        if (line.find(" out 3C7 ") != std::string::npos) ++dac_reads;
    }
    EXPECT_EQ(dac_reads, 64u * 256u);
    ASSERT_EQ(indexes.size(), std::size_t(210 * e.frames + 64 * 256));
    if (e.frames == 1) {
        EXPECT_EQ(indexes[0], "01");
        EXPECT_EQ(indexes[209], "D2");
    }
    EXPECT_EQ(r.events("getch").size(), 1u);

    // Before text mode: the ring of each frame drawn, and every colour black.
    ASSERT_EQ(r.captures.size(), 2u);
    const pc::Frame& last = r.captures[1].frame;
    if (e.frames == 1) expect_ring(last, 100, 100, 1);
    int drawn = 0;
    for (std::uint8_t p : last.pixels) drawn += p != 0;
    EXPECT_EQ(drawn, 708 * e.frames);
    EXPECT_TRUE(last.dac == (std::array<std::uint8_t, 768>{}));
}

INSTANTIATE_TEST_SUITE_P(Keys, EndingKey,
                         ::testing::Values(Ending{"typed_ahead", "x", 0},
                                           Ending{"during_the_first_frame", "+1f x", 1},
                                           Ending{"extended_key", "+1f Up", 1}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Ringtrail, EachFrameDrawsTheNextColourWhileThePaletteTurnsUnderIt) {
    const scenario::Run r = run_ringtrail("+40f x", "2,20,mode");
    ASSERT_EQ(r.status, 0) << r.err;

    // Each rotation writes colour index 1 once; the fade starts with the first DAC read.
    std::vector<std::uint64_t> rotation_frames;
    std::vector<std::size_t> rotations_before_capture;
    for (const std::string& line : r.trace) {
        if (ends_with(line, " out 3C7 00")) break;
        if (ends_with(line, " out 3C8 01")) rotation_frames.push_back(scenario::frame_of(line));
        if (scenario::is_event(line, "capture")) rotations_before_capture.push_back(rotation_frames.size());
    }
    ASSERT_GT(rotation_frames.size(), 30u);
    for (std::size_t i = 1; i < rotation_frames.size(); ++i)
        EXPECT_EQ(rotation_frames[i], rotation_frames[i - 1] + 1) << "one rotation a frame, " << i;

    ringtrail::makepal();
    std::array<std::uint8_t, 768> made{};
    for (int i = 0; i < 256; ++i)
        for (int c = 0; c < 3; ++c) made[std::size_t(3 * i + c)] = ringtrail::ringpal[i][c];

    ASSERT_EQ(r.captures.size(), 4u);  // frames 2 and 20, the two mode sets
    for (std::size_t n = 1; n <= 2; ++n) {
        const scenario::Capture& c = r.captures[n];
        // A frame is captured at its retrace, before that frame's rotation is shown.
        const std::size_t k = rotations_before_capture[n];
        ASSERT_GT(k, 0u);
        const auto& defaults = pc::default_palette_mode13();
        for (int i = 0; i < 256; ++i) {
            for (int ch = 0; ch < 3; ++ch) {
                const std::size_t at = std::size_t(3 * i + ch);
                if (i == 0 || i > 210) {
                    EXPECT_EQ(c.frame.dac[at], defaults[at]) << c.name << " colour " << i;
                } else {
                    // After k turns entry i holds what makepal put in entry i - k (210 wraps to 1).
                    const int from = (i - 1 - int(k) % 210 + 210) % 210 + 1;
                    EXPECT_EQ(c.frame.dac[at], made[std::size_t(3 * from + ch)] % 64)
                        << c.name << " colour " << i;
                }
            }
        }
        // The ring of this frame is drawn in colour k + 1 at the (k + 1)th position.
        ringtrail::ringx = 100;
        ringtrail::ringy = 100;
        ringtrail::xdir = ringtrail::ydir = 0;
        for (std::size_t m = 0; m < k; ++m) ringtrail::movering();
        expect_ring(c.frame, ringtrail::ringx, ringtrail::ringy, std::uint8_t(k + 1));
    }
}

}  // namespace
