#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

constexpr int kOpening = 100;
constexpr int kClosing = 100;

// The run read as frames: for every copy to the display, whether a retrace wait came
// before it since the last copy, and the keys read by getch after it.
struct Frames {
    std::vector<bool> after_retrace;
    std::vector<std::vector<std::string>> keys_after;  // getch codes read after each flip
    long first_flip_frame = -1;
};

Frames read_frames(const scenario::Run& r) {
    Frames f;
    bool retrace = false;
    for (const std::string& line : r.trace) {
        const std::size_t space = line.find(' ');
        const std::string event = line.substr(space + 1);
        if (event == "retrace") {
            retrace = true;
        } else if (event.rfind("flip ", 0) == 0) {
            if (f.first_flip_frame < 0) f.first_flip_frame = long(scenario::frame_of(line));
            f.after_retrace.push_back(retrace);
            f.keys_after.emplace_back();
            retrace = false;
        } else if (event.rfind("getch ", 0) == 0 && !f.keys_after.empty()) {
            f.keys_after.back().push_back(event.substr(6));
        }
    }
    return f;
}

scenario::Run run_cubespin(const std::string& keys, const std::string& capture_at = {}) {
    return scenario::run({.program = "cubespin",
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "60"}},
                          .workdir = scenario::temp_dir("cubespin")});
}

TEST(Cubespin, EscTypedAheadRunsPauseOpeningOneSpinFrameAndClosing) {
    const scenario::Run r = run_cubespin("Esc", "mode");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");  // no prompt, no message
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0], "F0 mode 13");
    EXPECT_NE(modes[1].find(" mode 03"), std::string::npos);

    const Frames f = read_frames(r);
    ASSERT_EQ(f.after_retrace.size(), std::size_t(kOpening + 1 + kClosing));
    for (std::size_t i = 0; i < f.after_retrace.size(); ++i)
        EXPECT_TRUE(f.after_retrace[i]) << "copy " << i << " without a retrace wait";
    EXPECT_GE(f.first_flip_frame, 35);  // 500 ms at 70 frames a second
    for (std::size_t i = 0; i < f.keys_after.size(); ++i) {
        const std::vector<std::string> expected =
            i == kOpening ? std::vector<std::string>{"1B"} : std::vector<std::string>{};
        EXPECT_EQ(f.keys_after[i], expected) << "after copy " << i;
    }

    // Before text mode the display holds only the two closing lines, in grey.
    ASSERT_EQ(r.captures.size(), 2u);
    const pc::Frame& last = r.captures.back().frame;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; x += 3) {
            const int expected = (y == 100 || y == 101) ? 100 : 0;
            ASSERT_EQ(scenario::pixel(last, x, y), expected) << x << "," << y;
        }
    }
    EXPECT_EQ(last.dac[3 * 100], 50);
    EXPECT_EQ(last.dac[3 * 100 + 1], 50);
    EXPECT_EQ(last.dac[3 * 100 + 2], 50);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(last.dac[3 * i], 4 * i + 3) << i;
        EXPECT_EQ(last.dac[3 * i + 1], 0) << i;
        EXPECT_EQ(last.dac[3 * i + 2], 60 - 4 * i) << i;
    }
}

TEST(Cubespin, SpinReadsOneKeyAFrameAndOnlyEscEndsIt) {
    struct Case {
        const char* keys;
        std::vector<std::string> codes;  // one read after each spin frame
    };
    const Case cases[] = {
        {"x y Space Esc", {"78", "79", "20", "1B"}},
        {"Up Esc", {"00", "48", "1B"}},  // an extended key is two codes, two frames
        {"+10f Esc", {"1B"}},            // typed during the pause: read by the spin
        {"+60f Esc", {"1B"}},            // typed during the opening
    };
    for (const Case& c : cases) {
        const scenario::Run r = run_cubespin(c.keys);
        ASSERT_EQ(r.status, 0) << c.keys << r.err;
        const Frames f = read_frames(r);
        const std::size_t spin_frames = c.codes.size();
        ASSERT_EQ(f.keys_after.size(), kOpening + spin_frames + kClosing) << c.keys;
        for (std::size_t i = 0; i < f.keys_after.size(); ++i) {
            const bool spin = i >= std::size_t(kOpening) && i < kOpening + spin_frames;
            const std::vector<std::string> expected =
                spin ? std::vector<std::string>{c.codes[i - kOpening]} : std::vector<std::string>{};
            EXPECT_EQ(f.keys_after[i], expected) << c.keys << ", after copy " << i;
        }
    }
}

// Non-zero pixels of a frame outside the rows first .. last, and inside them.
struct Coverage {
    int outside = 0;
    int inside = 0;
};

Coverage shape_pixels(const pc::Frame& f, int first, int last, int line_a, int line_b) {
    Coverage c;
    for (int y = 0; y < 200; ++y) {
        if (y == line_a || y == line_b) continue;
        for (int x = 0; x < 320; ++x) {
            if (scenario::pixel(f, x, y) == 0) continue;
            (y >= first && y <= last ? c.inside : c.outside) += 1;
        }
    }
    return c;
}

TEST(Cubespin, OpeningWidensTheWindowAndSpinShowsTheWholeCube) {
    const scenario::Run r = run_cubespin("Esc", "flip");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(r.captures.size(), std::size_t(kOpening + 1 + kClosing));

    // Opening frame i fills rows 101 - i .. 100 + i, its clip lines on those rows (the
    // first two frames show nothing else).
    for (int i : {0, 1, 30, 99}) {
        const pc::Frame& f = r.captures[std::size_t(i)].frame;
        const int top = 101 - i, bottom = 100 + i;
        EXPECT_EQ(scenario::pixel(f, 0, top), 100) << i;
        EXPECT_EQ(scenario::pixel(f, 319, bottom), 100) << i;
        const Coverage c = shape_pixels(f, top, bottom, top, bottom);
        EXPECT_EQ(c.outside, 0) << i;
        if (i >= 30) {
            EXPECT_GT(c.inside, 0) << i;
        }
    }

    // The spin frame: grey lines on rows 0 and 199, the cube in face sums 1 .. 15 on
    // rows 28 .. 173.
    const pc::Frame& spin = r.captures[kOpening].frame;
    for (int x = 0; x < 320; ++x) {
        ASSERT_EQ(scenario::pixel(spin, x, 0), 100) << x;
        ASSERT_EQ(scenario::pixel(spin, x, 199), 100) << x;
    }
    const Coverage c = shape_pixels(spin, 28, 173, 0, 199);
    EXPECT_EQ(c.outside, 0);
    EXPECT_GT(c.inside, 3000);
    for (int y = 1; y < 199; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_LE(scenario::pixel(spin, x, y), 15) << x << "," << y;
}

}  // namespace
