/*
 * Runs the whole toasterfly program through scenario::run and judges it by its exit status, its
 * trace and the frames captured at each flip. OneSprite turns a captured frame into a position and
 * a picture, which lets the flight be followed from flip to flip. Capture 0 is the bare
 * background, so sprites are looked for from capture 1 on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "animation/toasterfly/frames.h"
#include "tests/scenario/scenario.h"

namespace {

using toasterfly::ICONH;
using toasterfly::ICONW;
using toasterfly::Sprite;

bool IsSpriteColour(std::uint8_t c) { return c >= 1 && c <= 9; }

// x and y are the corner of the whole ICONW by ICONH block, which may lie left of or above the
// first lit pixel. image points at one of the FRAME tables, so tests can compare addresses.
struct Seen {
    int x, y;
    const Sprite* image;
};

// The one sprite on a frame: the background has no colour 1 to 9, so every such pixel is
// the sprite's, and they must form one whole image.
std::optional<Seen> OneSprite(const pc::Frame& f) {
    // Starts beyond the screen. A frame with no sprite pixel keeps 320 and 200, and the bounds
    // check below then fails for each picture.
    int left = 320, top = 200;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (IsSpriteColour(scenario::pixel(f, x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
    for (const Sprite* image : {&toasterfly::FRAME1, &toasterfly::FRAME2, &toasterfly::FRAME3}) {
        // The picture's lit pixels may start inside its block; their offset is taken off again to
        // get the block's corner.
        int ileft = ICONW, itop = ICONH;
        for (int y = 0; y < ICONH; ++y)
            for (int x = 0; x < ICONW; ++x)
                if ((*image)[std::size_t(y * ICONW + x)]) {
                    ileft = std::min(ileft, x);
                    itop = std::min(itop, y);
                }
        const int sx = left - ileft, sy = top - itop;
        bool same = sx >= 0 && sy >= 0 && sx + ICONW <= 320 && sy + ICONH <= 200;
        for (int y = 0; y < 200 && same; ++y)
            for (int x = 0; x < 320 && same; ++x) {
                const bool inside = x >= sx && x < sx + ICONW && y >= sy && y < sy + ICONH;
                const std::uint8_t want = inside ? (*image)[std::size_t((y - sy) * ICONW + x - sx)] : 0;
                const std::uint8_t got = scenario::pixel(f, x, y);
                // Where the picture has 0 the background shows through, so anything but a sprite
                // colour is accepted there.
                same = want ? got == want : !IsSpriteColour(got);
            }
        if (same) return Seen{sx, sy, image};
    }
    return std::nullopt;
}

std::vector<std::string> EventsAfterFrame(const scenario::Run& r, const std::vector<std::string>& kinds) {
    std::vector<std::string> out;
    for (const std::string& line : r.trace) {
        // Drops the first word of the trace line: "F0 mode 03" becomes "mode 03". A line without a
        // space stays whole, because npos + 1 is 0.
        const std::string rest = line.substr(line.find(' ') + 1);
        // The added space makes a kind match as a whole word; a bare event such as clrscr matches
        // by equality.
        for (const std::string& k : kinds)
            if (rest.rfind(k + " ", 0) == 0 || rest == k) out.push_back(rest);
    }
    return out;
}

TEST(ToasterflyProgram, TakesTwoScreensDrawsOneFrameOnEscAndGivesThemBack) {
    const scenario::Run r = scenario::run({.program = "toasterfly",
                                           .keys = "Esc",
                                           .capture_at = "flip",
                                           .env = {{"PC_BUDGET", "10"}},
                                           .workdir = scenario::temp_dir("toasterfly-esc")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> events =
        EventsAfterFrame(r, {"alloc", "free", "clrscr", "mode", "flip", "exit"});
    // Both blocks are freed after the return to text mode, and "held 0" says that none is left.
    const std::vector<std::string> want = {"alloc 1000 64000", "alloc 1400 64000", "clrscr", "mode 13",
                                           "flip 1000",        "flip 1000",        "mode 03", "free 1000",
                                           "free 1400",        "exit 0 held 0"};
    EXPECT_EQ(events, want);
    // The background first, then the one frame the Esc still lets through.
    ASSERT_EQ(r.captures.size(), 2u);
    EXPECT_FALSE(OneSprite(r.captures[0].frame));
    const std::optional<Seen> s = OneSprite(r.captures[1].frame);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->image, &toasterfly::FRAME1);
}

TEST(ToasterflyProgram, WithoutMemoryForAScreenEndsBeforeGraphicsWithCode1) {
    // With "2" the first screen is already taken when the second fails; "held 0" shows that it is
    // given back.
    for (const char* nth : {"1", "2"}) {
        const scenario::Run r = scenario::run({.program = "toasterfly",
                                               .keys = "Esc",
                                               .env = {{"PC_BUDGET", "10"}, {"PC_FAIL_ALLOC", nth}},
                                               .workdir = scenario::temp_dir("toasterfly-nomem")});
        EXPECT_EQ(r.status, 1) << nth;
        EXPECT_EQ(r.out, "Insufficient memory for virtual screens, exiting...") << nth;
        EXPECT_EQ(r.events("mode"), std::vector<std::string>{"F0 mode 03"}) << nth;
        EXPECT_EQ(r.events("exit"), std::vector<std::string>{"F0 exit 1 held 0"}) << nth;
    }
}

// One sprite over 300 frames: it moves speed pixels left and down a frame, flaps
// FRAME1, FRAME3, FRAME2, FRAME3, and when its next step would leave the area it is
// replaced at once by a new one at the top, drawn unmoved.
TEST(ToasterflyProgram, ASpriteFliesDownLeftFlappingAndIsReplacedAtTheTop) {
    const scenario::Run r = scenario::run({.program = "toasterfly",
                                           .keys = "+300f Esc",
                                           .capture_at = "flip",
                                           .env = {{"PC_BUDGET", "30"}, {"PC_TIME", "08:00:00"}},
                                           .workdir = scenario::temp_dir("toasterfly-flight")});
    ASSERT_EQ(r.status, 0) << r.err;
    // At the slowest, one pixel a frame, a sprite would pass row 170 on flip 171, so this many
    // flips must contain a replacement.
    ASSERT_GT(r.captures.size(), 290u);
    const Sprite* const cycle[4] = {&toasterfly::FRAME1, &toasterfly::FRAME3, &toasterfly::FRAME2,
                                    &toasterfly::FRAME3};
    std::optional<Seen> prev;
    int speed = 0, step = 0, replaced = 0;
    for (std::size_t i = 1; i < r.captures.size(); ++i) {
        const std::optional<Seen> s = OneSprite(r.captures[i].frame);
        ASSERT_TRUE(s) << "flip " << i;
        if (!prev) {  // started and moved once
            // It starts at row 0, so its row after one move is its speed, and adding that to x
            // gives the starting column.
            speed = s->y;
            ASSERT_GE(speed, 1);
            ASSERT_LE(speed, 3);
            EXPECT_GE(s->x + speed, 70);
            EXPECT_LE(s->x + speed, 269);
        } else if (prev->x - speed < 0 || prev->y + speed > 170) {
            // Reached when the next step would leave the area: from row 168 at speed 3 it would be
            // row 171.
            ++replaced;
            step = 0;
            EXPECT_EQ(s->y, 0) << "flip " << i;
            EXPECT_GE(s->x, 70) << "flip " << i;
            EXPECT_LE(s->x, 269) << "flip " << i;
            // The new sprite's speed can't be seen yet; 0 marks it as unknown until the next flip,
            // when its row gives it.
            speed = 0;
        } else {
            if (speed == 0) speed = s->y;  // the first step of a replacement
            EXPECT_EQ(s->x, prev->x - speed) << "flip " << i;
            EXPECT_EQ(s->y, prev->y + speed) << "flip " << i;
        }
        EXPECT_EQ(s->image, cycle[step % 4]) << "flip " << i;
        ++step;
        prev = s;
    }
    EXPECT_GE(replaced, 1);
}

TEST(ToasterflyProgram, TheRampTurnsOneStepAFrame) {
    const scenario::Run r = scenario::run({.program = "toasterfly",
                                           .keys = "+10f Esc",
                                           .capture_at = "flip",
                                           .env = {{"PC_BUDGET", "10"}},
                                           .workdir = scenario::temp_dir("toasterfly-ramp")});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GE(r.captures.size(), 8u);
    // A flip is captured before that frame's turn: the first two show the ramp as set.
    for (std::size_t flip = 0; flip < 8; ++flip) {
        const int turns = flip == 0 ? 0 : int(flip) - 1;
        for (int i = 50; i <= 100; ++i) {
            // Finds the colour whose level has moved to i. After 2 turns colour 50 holds the level
            // of 99, blue 62. Adding 51 is needed because % keeps the minus sign, here of -2.
            const int original = 50 + ((i - 50 - turns) % 51 + 51) % 51;
            EXPECT_EQ(r.captures[flip].frame.dac[std::size_t(3 * i + 2)], original - 37)
                << "flip " << flip << " colour " << i;
        }
    }
}

}  // namespace
