/*
 * Runs the whole program under scripted keys and rebuilds the panning from its trace. The start
 * address writes become a list of steps, which the tests compare with the key reads, the edges and
 * the random start. Captured frames are compared pixel by pixel with the tiled drawing, seen from
 * the address latched at their retrace. One long run, made on first use, serves the tests of the
 * PanlogoPanning suite.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "tests/panlogo/logo_screen.h"
#include "tests/scenario/scenario.h"

namespace {

// x is in bytes of a plane, so one step in x moves the view by four pixels, while one step in y
// moves it by one line.
struct Start {
    int x, y;  // start address y * 160 + x
    friend bool operator==(const Start&, const Start&) = default;
};

// Undoes y * 160 + x, which is unambiguous while x stays below 160: 32080 gives {80, 200}.
Start start_of(unsigned address) { return {int(address % 160), int(address / 160)}; }

// What the trace says of the display start: every address set after the first key
// read, and the address latched at each retrace.
struct Panning {
    std::vector<Start> steps;
    std::vector<std::string> reads;              // getch codes, hex
    std::vector<std::size_t> steps_before_read;  // steps done when each read came
    std::map<unsigned long, unsigned> latched;   // frame -> start address
};

// Replays the trace in order, keeping the selected CRTC index and the two halves of the start
// address as the registers would hold them.
Panning panning(const std::vector<std::string>& trace) {
    Panning result;
    unsigned index = 0, high = 0, low = 0;
    for (const std::string& line : trace) {
        unsigned long frame = 0;
        char event[16] = {}, code[8] = {};
        unsigned port = 0, value = 0;
        // A line without a frame number and an event name is skipped. The widths in the formats
        // keep the text and its closing zero inside the buffers.
        if (std::sscanf(line.c_str(), "F%lu %15s", &frame, event) != 2) continue;
        const std::string what = event;
        if (what == "retrace") {
            // Takes whatever the two halves hold at this moment, even if only one of them has been
            // written since the last step.
            result.latched[frame] = high << 8 | low;
        } else if (what == "getch" && std::sscanf(line.c_str(), "F%*u getch %7s", code) == 1) {
            result.reads.push_back(code);
            // The count ties each read to its place among the steps, which the frame numbers alone
            // could not do within one frame.
            result.steps_before_read.push_back(result.steps.size());
        } else if (what == "out" && std::sscanf(line.c_str(), "F%*u out %x %x", &port, &value) == 2) {
            // A data write to 3D5h belongs to the index last written to 3D4h, so the index is kept
            // from line to line.
            if (port == 0x3D4) index = value;
            if (port == 0x3D5 && index == 0x0C) high = value;
            // The low byte is written last, so it completes an address. Taking a step at the high
            // byte would pair it with the old low byte.
            if (port == 0x3D5 && index == 0x0D) {
                low = value;
                if (!result.reads.empty()) result.steps.push_back(start_of(high << 8 | low));
            }
        }
    }
    return result;
}

// The visible window of a frame is the tiled screen seen from the start address:
// 4 pixels a byte across, one line a line down.
int pixels_off_the_view(const pc::Frame& frame, Start s) {
    // At the far corner, s.x = 80 puts the right edge at 4 * 80 + 319 = 639, the last pixel of the
    // 640 in a line.
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (scenario::pixel(frame, x, y) != panlogo_test::tiled_colour(4 * s.x + x, s.y + y)) ++wrong;
    return wrong;
}

TEST(Panlogo, ShowsTheTopLeftTilesInTheRampUntilTheKey) {
    // No keys are given, so the run can only end by using up its budget, with status 124.
    scenario::Run r = scenario::run({.program = "panlogo",
                                     .capture_at = "key",
                                     .env = {{"PC_BUDGET", "10"}},
                                     .workdir = scenario::temp_dir("panlogo-key")});
    EXPECT_EQ(r.status, 124) << r.err;  // still waiting for the key
    EXPECT_EQ(r.out, "");
    const scenario::Capture* key = r.first("key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(pixels_off_the_view(key->frame, {0, 0}), 0);
    // Red rises as blue falls: colour 1 is (1, 0, 61) and colour 62 is (62, 0, 0).
    for (int i = 1; i <= 62; ++i) {
        EXPECT_EQ(key->frame.dac[std::size_t(3 * i)], i);
        EXPECT_EQ(key->frame.dac[std::size_t(3 * i + 1)], 0);
        EXPECT_EQ(key->frame.dac[std::size_t(3 * i + 2)], 62 - i);
    }
}

// Esc only starts the panning; 'a' and the extended Up are ignored; (0, 27) ends it.
// One run serves the tests below.
const scenario::Run& panning_run() {
    static const scenario::Run run = scenario::run({.program = "panlogo",
                                                    .keys = "Esc +3s a +3s Up +4s #0,27",
                                                    .capture_at = "150,300,420,555,690",
                                                    .env = {{"PC_BUDGET", "30"}},
                                                    .workdir = scenario::temp_dir("panlogo-pan")});
    return run;
}

const Panning& panned() {
    static const Panning result = panning(panning_run().trace);
    return result;
}

TEST(PanlogoPanning, ReadsEveryKeyAndEndsOnTheExtendedEscInTextMode) {
    EXPECT_EQ(panning_run().status, 0) << panning_run().err;
    EXPECT_EQ(panning_run().out, "");
    // Up arrives as the two codes 00 and 48, and the scripted 0,27 as 00 and 1B, so four keys make
    // six reads.
    const std::vector<std::string> reads = {"1B", "61", "00", "48", "00", "1B"};
    ASSERT_EQ(panned().reads, reads);
    const std::vector<std::size_t>& at = panned().steps_before_read;
    EXPECT_EQ(at[0], 0u);      // the first Esc, before any step
    EXPECT_GT(at[2], at[1]);   // steps go on after 'a'
    EXPECT_GT(at[4], at[3]);   // and after Up
    EXPECT_EQ(at[5], at[4] + 1);  // (0, 27) is read within one step and ends the panning
    // No step may follow the last read.
    EXPECT_EQ(panned().steps.size(), at[5]);
    const std::vector<std::string> modes = panning_run().events("mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_NE(modes.back().find("mode 03"), std::string::npos) << modes.back();
}

TEST(PanlogoPanning, MovesDiagonallyAndTurnsAtTheEdges) {
    const std::vector<Start>& s = panned().steps;
    // The start is at most 199 steps from the edge it heads for and the opposite edge is 200
    // further, so 400 steps reach both.
    ASSERT_GT(s.size(), 400u);  // long enough for both turns in y
    // Seed 1 gives the sequence of a program that never seeds. x must be drawn before y, and both
    // ranges leave out the edges.
    pc::srand(1);
    const int x0 = pc::rand() % 78 + 1;
    const int y0 = pc::rand() % 198 + 1;
    EXPECT_EQ(s[0], (Start{x0, y0})) << "the unseeded start";
    bool seen_x0 = false, seen_x80 = false, seen_y0 = false, seen_y200 = false;
    // Both ends are left out because a turn is judged from the move into a step and the move out
    // of it.
    for (std::size_t k = 1; k + 1 < s.size(); ++k) {
        const int dx = s[k].x - s[k - 1].x, dy = s[k].y - s[k - 1].y;
        const int next_dx = s[k + 1].x - s[k].x, next_dy = s[k + 1].y - s[k].y;
        ASSERT_TRUE((dx == 1 || dx == -1) && (dy == 1 || dy == -1)) << "step " << k;
        // Comparing the two conditions catches a missed turn as well as one in the wrong place:
        // 79, 80, 79 passes, while 78, 79, 78 fails.
        EXPECT_EQ(next_dx == -dx, s[k].x == 0 || s[k].x == 80) << "x turn at step " << k;
        EXPECT_EQ(next_dy == -dy, s[k].y == 0 || s[k].y == 200) << "y turn at step " << k;
        seen_x0 |= s[k].x == 0;
        seen_x80 |= s[k].x == 80;
        seen_y0 |= s[k].y == 0;
        seen_y200 |= s[k].y == 200;
    }
    // Without this, a path that never met one of the edges would pass the loop above.
    EXPECT_TRUE(seen_x0 && seen_x80 && seen_y0 && seen_y200);
}

TEST(PanlogoPanning, EachFrameShowsTheScreenFromItsStartAddress) {
    int frames = 0;
    for (const scenario::Capture& c : panning_run().captures) {
        if (c.event != "frame") continue;
        ++frames;
        // Stops the test here, as at() below would throw for a frame with no retrace in the trace.
        ASSERT_TRUE(panned().latched.count(c.frame_number)) << c.name;
        const Start s = start_of(panned().latched.at(c.frame_number));
        EXPECT_EQ(pixels_off_the_view(c.frame, s), 0) << c.name << " start " << s.x << "," << s.y;
    }
    // Five frames were asked for, and this keeps the test from passing when some or all of them
    // are absent.
    EXPECT_EQ(frames, 5);
}

TEST(Panlogo, EndsOnEscDuringThePanning) {
    scenario::Run r = scenario::run({.program = "panlogo",
                                     .keys = "x +1s Esc",
                                     .env = {{"PC_BUDGET", "10"}},
                                     .workdir = scenario::temp_dir("panlogo-esc")});
    EXPECT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> reads = r.events("getch");
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_NE(reads.back().find("getch 1B"), std::string::npos);
    EXPECT_EQ(r.events("exit").size(), 1u);
}

}  // namespace
