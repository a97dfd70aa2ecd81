/*
 * Checks simulated time, which moves by the cost of each operation and not with the host's clock,
 * so tests can expect exact nanoseconds and frames. Each test starts from a reset machine, some
 * with their own settings, then polls or waits and compares the clock. Where the order of events
 * matters the run writes a trace, read back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

std::string trace_path(const char* name) {
    return ::testing::TempDir() + name + "_" + std::to_string(getpid()) + ".txt";
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A line that is absent gives lines.size(), so a comparison with the size tells whether it was
// found.
std::size_t index_of(const std::vector<std::string>& lines, const std::string& line) {
    return std::size_t(std::find(lines.begin(), lines.end(), line) - lines.begin());
}

void wait_retrace() {
    // A retrace already under way must end first; without this loop a call made inside one would
    // return at once instead of at the next start.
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
    // One millisecond outlasts the retrace but is far shorter than a frame, so the bit is clear
    // and the count still 1.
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
    // Tick 36 comes after about 1.98 s, and the loop gets there because each call of ticks()
    // itself takes time.
    const std::uint32_t goal = pc::ticks() + 18;
    while (pc::ticks() < goal) {}
    EXPECT_NEAR(double(pc::now_ns()), 2e9, 56e6);
}

TEST_F(Clock, PinnedTimeOfDay) {
    pc::Settings s;
    // The pinned time is the time at reset and runs on from there: 12:34:56 plus 2.5 s is
    // 12:34:58.50.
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
    EXPECT_EXIT(
        {
            pc::testing::reset(s);
            for (;;) pc::delay(100);
        },
        ::testing::ExitedWithCode(pc::kBudgetStatus), "budget");
}

TEST_F(Clock, TheFourthIdenticalPollJumpsToTheNextChange) {
    struct Case {
        const char* name;
        std::function<std::int64_t()> poll;
        std::int64_t cost_ns;
        std::int64_t change_ns;  // when the answer changes
    };
    const Case cases[] = {
        {"status", [] { return std::int64_t(pc::inp(0x3DA)); }, 1000, pc::kFrameNs},
        {"ticks", [] { return std::int64_t(pc::ticks()); }, 1000, 54'925'439},
        {"key test", [] { return std::int64_t(pc::kbhit()); }, 3000, pc::kFrameNs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pc::Settings s;
        // The key falls due after one frame, which gives the key test an answer that changes at
        // kFrameNs.
        s.keys = "+1f a";
        pc::testing::reset(s);
        const std::int64_t first = c.poll();
        for (int i = 2; i <= 3; ++i) EXPECT_EQ(c.poll(), first);
        // Three polls cost only themselves, 9000 ns for the key test; the fourth skips to the
        // change and then adds its own cost, ending at one frame plus 3000 ns.
        EXPECT_EQ(pc::now_ns(), 3 * c.cost_ns);
        EXPECT_NE(c.poll(), first);
        EXPECT_EQ(pc::now_ns(), c.change_ns + c.cost_ns);
    }
}

TEST_F(Clock, AnOperationBetweenPollsMakesNoPollingLoop) {
    const std::function<void()> operations[] = {
        [] { pc::delay(0); },
        [] { pc::outp(0x3C8, 0); },
        [] { pc::poke(pc::kVideoSegment, 0, 1); },
        [] { pc::fill(pc::kVideoSegment, 0, 1, 0); },
    };
    for (const auto& operation : operations) {
        pc::testing::reset();
        // Three polls are one short of the jump. An operation in between starts the count afresh,
        // even a delay or fill of length 0, so the next poll costs its usual 1000 ns.
        for (int i = 0; i < 3; ++i) pc::inp(0x3DA);
        operation();
        pc::inp(0x3DA);
        EXPECT_LT(pc::now_ns(), 10'000);
    }
}

TEST_F(Clock, EveryCostMovesTheClockAndFractionsOfANanosecondAddUp) {
    pc::Settings top;
    top.speed = pc::kMaxSpeed;
    pc::testing::reset(top);
    const std::function<void()> operations[] = {
        [] { pc::outp(0x3C8, 0); },
        [] { pc::inp(0x3C9); },
        [] { pc::poke(pc::kVideoSegment, 0, 1); },
        [] { pc::peek(pc::kVideoSegment, 0); },
        [] { pc::fill(pc::kVideoSegment, 0, 1, 1); },
        [] { pc::time_seconds(); },
    };
    for (const auto& operation : operations) {
        const std::int64_t before = pc::now_ns();
        for (int i = 0; i < 100; ++i) operation();
        EXPECT_GE(pc::now_ns() - before, 100);  // a nanosecond or more each
    }
    pc::Settings third;
    third.speed = 3;  // a port write takes 333 1/3 ns
    pc::testing::reset(third);
    // Dropping the thirds would give 999,000 ns, 1000 short and outside the tolerance of 100.
    for (int i = 0; i < 3000; ++i) pc::outp(0x3C8, 0);
    EXPECT_NEAR(double(pc::now_ns()), 1e6, 100);
}

TEST_F(Clock, AScriptedKeyIsTypedAtItsMomentAfterTheRetraceOfThatMoment) {
    const std::string trace = trace_path("clock_keys");
    pc::Settings s;
    // The second wait counts from the first key: frame 35.04 plus 10 puts b in frame 45, just
    // after that frame's retrace.
    s.keys = "+500ms a +10f b";
    s.trace_file = trace;
    pc::testing::reset(s);
    pc::delay(2000);  // both keys fall due inside the wait
    EXPECT_TRUE(pc::kbhit());
    pc::testing::reset();  // closes the trace
    const std::vector<std::string> lines = lines_of(trace);
    EXPECT_LT(index_of(lines, "F35 typed 61 1E"), index_of(lines, "F36 retrace"));  // 500 ms: frame 35.04
    EXPECT_LT(index_of(lines, "F45 retrace"), index_of(lines, "F45 typed 62 30"));
    EXPECT_LT(index_of(lines, "F45 typed 62 30"), lines.size());
    std::remove(trace.c_str());
}

TEST_F(Clock, TheBudgetEndsALongWaitAtItsMoment) {
    const std::string trace = trace_path("clock_budget");
    pc::Settings s;
    s.budget_seconds = 1;
    s.trace_file = trace;
    // The wait is a hundred times the budget, so the exit must come inside the delay and not when
    // it returns.
    EXPECT_EXIT(
        {
            pc::testing::reset(s);
            pc::delay(100'000);
        },
        ::testing::ExitedWithCode(pc::kBudgetStatus), "budget of 1 s is spent");
    const std::vector<std::string> lines = lines_of(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "F70 retrace"), 1);  // 1 s: 70.09 frames
    EXPECT_EQ(lines[lines.size() - 2], "F70 retrace");
    EXPECT_EQ(lines.back(), "F70 exit 124 held 0");
    std::remove(trace.c_str());
}

}  // namespace
