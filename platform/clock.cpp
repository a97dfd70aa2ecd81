/*
 * Moves emulated time on and runs the retrace and the timers when they fall due. Costs are added
 * straight to the time; once it reaches deadline_, the earliest pending event, run_due steps
 * through the events and sets the next deadline. Polls leave a record of their last answer, by
 * which a waiting loop is recognised. The time of day is built on the same clock, so it moves with
 * emulated time.
 */
#include "platform/clock.h"

#include <algorithm>
#include <ctime>

#include "platform/clock_impl.h"
#include "platform/machine_impl.h"

namespace pc {

namespace {

constexpr double kTicksPerSecond = 18.2065;
constexpr std::uint32_t kPinnedDate = 770428800;  // 1 June 1994, 00:00 UTC

std::uint32_t tick_at(std::int64_t ns) { return std::uint32_t(double(ns) * kTicksPerSecond / 1e9); }

}  // namespace

Time from_seconds(double seconds) {
    const double ns = seconds * 1e9;
    // The bound is tested before the cast, which is undefined for values too large; NaN fails the
    // test as well and gives kNever.
    return ns < double(kNever / kTimePerNs) ? from_ns(std::int64_t(ns)) : kNever;
}

// --- Clock

void Clock::advance_to(Time t) {
    if (running_) {
        // Inside a callback only the target moves, never back, and the loop in run_due carries on
        // to it.
        target_ = std::max(target_, t);
        return;
    }
    if (t <= now_) return;
    now_ = t;
    if (now_ >= deadline_) run_due();
}

void Clock::delay(unsigned ms) {
    note_operation();
    advance_to(now_ + from_ns(std::int64_t(ms) * 1'000'000));
}

// Runs, in time order, what falls due up to now_, each at its own moment, then returns
// to now_. Callbacks charge no time.
void Clock::run_due() {
    running_ = true;
    target_ = now_;
    // With no deadline, a charge made in a callback cannot start run_due again.
    deadline_ = kNever;
    for (;;) {
        Time at = next_retrace_;
        std::size_t due = timers_.size();  // the retrace
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            if (timers_[i].at < at) {
                at = timers_[i].at;
                due = i;
            }
        }
        if (at > target_) break;
        now_ = at;
        if (due == timers_.size()) {
            ++frames_;
            next_retrace_ += kFrame;
            if (on_retrace_) on_retrace_();
        } else {
            // Cleared before the call, so that a callback can set its own timer again.
            timers_[due].at = kNever;
            timers_[due].call();
        }
    }
    now_ = target_;
    running_ = false;
    update_deadline();
}

void Clock::update_deadline() {
    if (running_) return;  // run_due sets it when done
    deadline_ = std::min(next_retrace_, next_timer());
}

bool Clock::in_retrace() const {
    // next_retrace_ - kFrame is the start of the present frame. The first frame begins without a
    // retrace, hence the test of frames_.
    return frames_ > 0 && now_ < next_retrace_ - kFrame + kRetraceLength;
}

Time Clock::next_retrace_edge() const {
    return in_retrace() ? next_retrace_ - kFrame + kRetraceLength : next_retrace_;
}

std::uint32_t Clock::ticks() const { return tick_at(to_ns(now_)); }

Time Clock::tick_start(std::uint32_t tick) {
    // The truncated quotient can lie just before the tick: for tick 1 it is 54,925,438 ns, still
    // tick 0, and the loop adds 1. Without that, a poll jumping here would still get the old
    // answer.
    std::int64_t ns = std::int64_t(double(tick) * 1e9 / kTicksPerSecond);
    while (tick_at(ns) < tick) ++ns;
    return from_ns(ns);
}

Clock::Timer Clock::add_timer(std::function<void()> call) {
    timers_.push_back(TimerSlot{kNever, std::move(call)});
    return timers_.size() - 1;
}

void Clock::set_timer(Timer timer, Time at) {
    timers_[timer].at = at;
    update_deadline();
}

Time Clock::next_timer() const {
    Time at = kNever;
    for (const TimerSlot& t : timers_) at = std::min(at, t.at);
    return at;
}

// The first poll of a series has repeats 0 and the third 2, so the fourth is the first that can
// jump.
bool Clock::in_polling_loop(Poll kind, std::int64_t answer, Time start) const {
    return last_poll_.kind == kind && last_poll_.answer == answer && last_poll_.at == start &&
           last_poll_.repeats >= 2;
}

void Clock::polled(Poll kind, std::int64_t answer, Time start) {
    const bool consecutive =
        last_poll_.kind == kind && last_poll_.answer == answer && last_poll_.at == start;
    last_poll_ = LastPoll{kind, answer, now_, consecutive ? last_poll_.repeats + 1 : 0};
}

// --- the run-time's clock calls

void delay(unsigned ms) { machine().clock.delay(ms); }

std::uint32_t ticks() {
    Machine& m = machine();
    Clock& c = m.clock;
    return c.poll(Poll::ticks, m.costs.clock_read, [&] { return c.ticks(); },
                  [&] { return Clock::tick_start(c.ticks() + 1); });
}

std::uint32_t time_seconds() {
    Machine& m = machine();
    m.clock.charge(m.costs.clock_read);
    const std::uint32_t elapsed = std::uint32_t(to_ns(m.clock.now()) / 1'000'000'000);
    if (m.settings.pinned_time >= 0)
        return kPinnedDate + std::uint32_t(m.settings.pinned_time) + elapsed;
    // Set once, at the first unpinned call: with 3 s elapsed and a host time of 1000 it is 997, so
    // the call returns 1000, and 1002 two emulated seconds later.
    static const std::uint32_t host_start = std::uint32_t(std::time(nullptr)) - elapsed;
    return host_start + elapsed;
}

TimeOfDay time_of_day() {
    const std::uint32_t seconds = time_seconds() % 86400;
    // time_seconds has already charged the read, so seconds and hundredths belong to the same
    // moment.
    const int hundredths = int(to_ns(machine().clock.now()) / 10'000'000 % 100);
    return TimeOfDay{int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60), hundredths};
}

}  // namespace pc
