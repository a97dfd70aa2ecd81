/*
 * Checks a simulated clock from which retrace, timer ticks and time of day are all derived. Time
 * moves by explicit delays and also by polling, which is what lets the busy-wait loops here
 * finish. Since it is not wall time, a delay can be compared to the exact nanosecond.
 */
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

// The first loop leaves a retrace already under way, the second waits for the next to begin.
// Without the first, a call made during a retrace would return at once.
void wait_retrace() {
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

class Clock : public ::testing::Test {
protected:
    void SetUp() override { pc::testing::reset(); }
};

TEST_F(Clock, RetraceWaitReturnsAtTheStartOfTheNextRetrace) {
    wait_retrace();
    EXPECT_EQ(pc::frame_count(), 1u);
    EXPECT_LT(pc::now_ns() - pc::kFrameNs, 10'000);
    // Begun inside a retrace, the wait lets it pass and returns at the next one.
    ASSERT_TRUE(pc::inp(0x3DA) & 8);
    wait_retrace();
    EXPECT_EQ(pc::frame_count(), 2u);
    EXPECT_LT(pc::now_ns() - 2 * pc::kFrameNs, 10'000);
}

TEST_F(Clock, RetraceBitIsSetOnlyForTheRetracePartOfAFrame) {
    wait_retrace();
    pc::delay(1);
    EXPECT_FALSE(pc::inp(0x3DA) & 8);
    EXPECT_EQ(pc::frame_count(), 1u);
}

TEST_F(Clock, DelayAddsItsMilliseconds) {
    const std::int64_t before = pc::now_ns();
    pc::delay(250);
    EXPECT_EQ(pc::now_ns() - before, 250'000'000);
    EXPECT_EQ(pc::frame_count(), std::uint64_t(pc::now_ns() / pc::kFrameNs));
}

TEST_F(Clock, TicksCountAt18Point2PerSecondAndAPollingLoopReachesTheNext) {
    EXPECT_EQ(pc::ticks(), 0u);
    pc::delay(1000);
    EXPECT_EQ(pc::ticks(), 18u);
    const std::uint32_t goal = pc::ticks() + 18;
    while (pc::ticks() < goal) {}
    // The goal is 18 + 18 = 36 ticks, reached at 36 / 18.2 = 1.978 s. The tolerance is about one
    // tick of 55 ms.
    EXPECT_NEAR(double(pc::now_ns()), 2e9, 56e6);
}

TEST_F(Clock, PinnedTimeOfDay) {
    pc::Settings s;
    // The pinned value is seconds since midnight and only sets the start: 12:34:56 plus 2.5 s
    // gives 12:34:58.50.
    s.pinned_time = 12 * 3600 + 34 * 60 + 56;
    pc::testing::reset(s);
    pc::delay(2500);
    const pc::TimeOfDay t = pc::time_of_day();
    EXPECT_EQ(t.hour, 12);
    EXPECT_EQ(t.minute, 34);
    EXPECT_EQ(t.second, 58);
    EXPECT_EQ(t.hundredths, 50);
}

TEST_F(Clock, BudgetEndsAHeadlessRunWith124) {
    pc::Settings s;
    s.budget_seconds = 1;
    // The statement runs in a child process, so neither the exit nor the changed settings reach
    // the other tests.
    EXPECT_EXIT(
        {
            pc::testing::reset(s);
            for (;;) pc::delay(100);
        },
        ::testing::ExitedWithCode(pc::kBudgetStatus), "budget");
}

}  // namespace
