// Inside the emulated PC: the clock every operation charges. It knows no other piece:
// devices set timers and the clock calls back when their moment comes. It also holds the
// one rule that lets a repeated poll jump to the next change.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/clock.h"

namespace pc {

// Emulated time since the start in 1/64 ns: fine enough that every cost divided by the
// speed setting stays above zero, long enough for 4.5 years.
using Time = std::int64_t;
inline constexpr Time kTimePerNs = 64;
inline constexpr Time kNever = std::numeric_limits<Time>::max();
// ns as time, kNever beyond what the clock can count.
constexpr Time from_ns(std::int64_t ns) { return ns > kNever / kTimePerNs ? kNever : ns * kTimePerNs; }
constexpr std::int64_t to_ns(Time t) { return t / kTimePerNs; }
Time from_seconds(double seconds);  // whole ns of them

// What a polling loop asks: each answer changes only with time.
enum class Poll : std::uint8_t { none, status, ticks, key };

class Clock {
public:
    static constexpr Time kFrame = from_ns(kFrameNs);
    static constexpr Time kRetraceLength = from_ns(64'000);

    Time now() const { return now_; }
    std::uint64_t frames() const { return frames_; }

    // The cost of an operation: an add and a compare; only a deadline reached goes further.
    void charge(Time cost) {
        now_ += cost;
        if (now_ >= deadline_) [[unlikely]] run_due();
    }
    // The same when it reaches no deadline; false, charging nothing, when it would. For
    // the hottest paths, whose slow path then calls charge.
    bool charge_before_deadline(Time cost) {
        const Time t = now_ + cost;
        if (t >= deadline_) [[unlikely]] return false;
        now_ = t;
        return true;
    }
    // Moves time on to t (nothing when t is not later), running what falls due on the way.
    // From a callback it extends the run in progress (a front end catching up).
    void advance_to(Time t);
    // An operation that takes ms milliseconds.
    void delay(unsigned ms);
    // An operation that takes no time: polls around it are not one polling loop.
    void note_operation() { last_poll_.kind = Poll::none; }

    // --- retraces: frames of 1/70.086 s, the retrace bit set for the first 64 us of each.
    bool in_retrace() const;
    Time next_retrace() const { return next_retrace_; }
    // When the retrace bit next changes.
    Time next_retrace_edge() const;
    // Called at the start of each retrace, the frame count already moved on.
    void on_retrace(std::function<void()> call) { on_retrace_ = std::move(call); }

    // --- BIOS ticks, 18.2065 a second
    std::uint32_t ticks() const;
    static Time tick_start(std::uint32_t tick);

    // --- timers: called back at their moment; at one moment the retrace comes first,
    // then the timers in the order they were added.
    using Timer = std::size_t;
    Timer add_timer(std::function<void()> call);
    void set_timer(Timer timer, Time at);  // kNever: not set
    // The earliest moment a timer is set for (kNever: none).
    Time next_timer() const;

    // The one polling shortcut. A poll that gets the same answer as the three polls just
    // before it, with no operation in between, is a loop waiting for a change: time jumps
    // to next_change() before this poll is charged. Returns the answer after the charge.
    template <class Answer, class NextChange>
    auto poll(Poll kind, Time cost, Answer answer, NextChange next_change) {
        const Time start = now_;
        if (in_polling_loop(kind, std::int64_t(answer()), start)) advance_to(next_change());
        charge(cost);
        const auto result = answer();
        polled(kind, std::int64_t(result), start);
        return result;
    }

private:
    struct TimerSlot {
        Time at = kNever;
        std::function<void()> call;
    };
    struct LastPoll {
        Poll kind = Poll::none;
        std::int64_t answer = 0;
        Time at = 0;  // when it was charged
        int repeats = 0;
    };

    void run_due();
    void update_deadline();
    bool in_polling_loop(Poll kind, std::int64_t answer, Time start) const;
    void polled(Poll kind, std::int64_t answer, Time start);

    Time now_ = 0;
    Time deadline_ = kFrame;
    Time next_retrace_ = kFrame;
    std::uint64_t frames_ = 0;
    bool running_ = false;  // inside run_due
    Time target_ = 0;       // where run_due stops
    std::function<void()> on_retrace_;
    std::vector<TimerSlot> timers_;
    LastPoll last_poll_;
};

}  // namespace pc
