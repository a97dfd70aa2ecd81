// The monitor on a front end that stands in for the window: when frames are shown, and how
// a program waiting for a key lets the front end idle while the clock keeps to the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/exit.h"
#include "platform/machine_impl.h"
#include "platform/pc.h"

namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

struct Calls {
    int shows = 0, pumps = 0, syncs = 0, waits = 0;
    std::int64_t until_ns = -1;  // of the last wait
};

// A window whose wall clock is the emulated clock, and whose user types 'a' at wall time
// types_at_ns (when a wait reaches it).
class StandIn final : public pc::FrontEnd {
public:
    StandIn(Calls& calls, std::int64_t types_at_ns) : calls_(calls), types_at_ns_(types_at_ns) {}
    void show(const pc::Vga&) override { ++calls_.shows; }
    void pump_events() override {
        ++calls_.pumps;
        if (key_pressed_) pc::type_key({'a', 0x1E});
        key_pressed_ = false;
    }
    std::int64_t sync_to(std::int64_t emulated_ns) override {
        ++calls_.syncs;
        return emulated_ns;
    }
    std::int64_t wait_events(std::int64_t until_ns) override {
        ++calls_.waits;
        calls_.until_ns = until_ns;
        key_pressed_ = types_at_ns_ <= until_ns;
        return std::min(types_at_ns_, until_ns);
    }
    void close() override {}

private:
    Calls& calls_;
    std::int64_t types_at_ns_;
    bool key_pressed_ = false;
};

void wait_retrace() {
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

class Monitor : public ::testing::Test {
protected:
    void connect(pc::Settings settings = {}, std::int64_t types_at_ns = 3 * kSecond) {
        settings.budget_seconds = 1e18;  // none, as in a window
        pc::testing::reset(settings);
        pc::machine().connect(std::make_unique<StandIn>(calls, types_at_ns));
    }
    Calls calls;
};

TEST_F(Monitor, ShowsAFrameOnlyWhenTheAdapterChanged) {
    connect();
    for (int i = 0; i < 3; ++i) wait_retrace();
    EXPECT_EQ(calls.shows, 1);  // the first frame
    EXPECT_EQ(calls.pumps, 3);
    EXPECT_EQ(calls.syncs, 3);
    pc::poke(pc::kVideoSegment, 0, 1);
    wait_retrace();
    EXPECT_EQ(calls.shows, 2);
    pc::outp(0x3C8, 0);
    for (int c = 0; c < 3; ++c) pc::outp(0x3C9, 0);  // black as it was
    wait_retrace();
    EXPECT_EQ(calls.shows, 2);
}

// After the frame that shows what the program left, the front end waits once; the clock
// then runs the retraces up to the wall clock in one step, with nothing shown, no wait for
// the wall clock and no events read on the way.
TEST_F(Monitor, AKeyWaitIdlesUntilAKeyThenTheClockCatchesUp) {
    connect();
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(calls.waits, 1);
    EXPECT_EQ(calls.until_ns, pc::to_ns(pc::kNever));  // no timer set: only a key ends it
    EXPECT_EQ(pc::frame_count(), std::uint64_t(3 * kSecond / pc::kFrameNs));
    EXPECT_GE(pc::now_ns(), 3 * kSecond);
    EXPECT_LT(pc::now_ns(), 3 * kSecond + 100'000);
    EXPECT_EQ(pc::ticks(), 54u);  // 18.2 a second
    EXPECT_EQ(calls.shows, 1);
    EXPECT_EQ(calls.syncs, 1);
    EXPECT_EQ(calls.pumps, 2);  // at the first retrace, and once the wait ended
}

TEST_F(Monitor, ALoopOfKeyTestsIdlesLikeABlockingRead) {
    connect();
    while (!pc::kbhit()) {}
    EXPECT_EQ(calls.waits, 1);
    EXPECT_EQ(pc::frame_count(), std::uint64_t(3 * kSecond / pc::kFrameNs));
    EXPECT_EQ(pc::getch(), 'a');
}

// A scripted key is the clock's timer: the wait ends at its moment, before the user types.
TEST_F(Monitor, AWaitEndsAtTheNextTimer) {
    pc::Settings settings;
    settings.keys = "+2s b";
    connect(settings, 5 * kSecond);
    EXPECT_EQ(pc::getch(), 'b');
    EXPECT_EQ(calls.until_ns, 2 * kSecond);
    EXPECT_EQ(pc::frame_count(), std::uint64_t(2 * kSecond / pc::kFrameNs));
    EXPECT_EQ(calls.waits, 1);
}

// Without pacing the clock does not follow the wall: each wait moves it on by a retrace.
TEST_F(Monitor, UnpacedAWaitMovesTheClockOnByARetrace) {
    pc::Settings settings;
    settings.paced = false;
    connect(settings);
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_EQ(calls.waits, 1);
    EXPECT_EQ(pc::frame_count(), 2u);  // the first frame shown, then one after the wait
}

// This test, like every unit test, is built without the window.
TEST(WithoutTheWindow, AProgramAskedForItSaysToRunHeadless) {
    EXPECT_EXIT(
        {
            setenv("PC_HEADLESS", "0", 1);
            pc::detail::g_machine = nullptr;  // the PC made again, from the environment
            pc::vga();
        },
        ::testing::ExitedWithCode(pc::kNoDisplayStatus), "built without the window; set PC_HEADLESS=1");
}

}  // namespace
