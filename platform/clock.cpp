/*
 * Derives ticks, seconds and time of day from the machine's emulated nanosecond count, adding a
 * fixed or host-clock start for the calendar time.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/machine_impl.h"

namespace pc {

namespace {

constexpr double kTicksPerSecond = 18.2065;
constexpr std::int64_t kClockRead = 1000;
constexpr std::uint32_t kPinnedDate = 770428800;  // 1 June 1994, 00:00 UTC

std::uint32_t tick_at(std::int64_t ns) { return std::uint32_t(double(ns) * kTicksPerSecond / 1e9); }

// Finds the first nanosecond of a tick. The division truncates and can land early: tick 1 gives
// 54925438, still tick 0, so the loop steps to 54925439.
std::int64_t tick_start(std::uint32_t tick) {
    std::int64_t t = std::int64_t(double(tick) * 1e9 / kTicksPerSecond);
    while (tick_at(t) < tick) ++t;
    return t;
}

}  // namespace

void delay(unsigned ms) {
    Machine& m = machine();
    m.charge(0);
    m.advance_to(m.now() + std::int64_t(ms) * 1'000'000);
}

std::uint32_t ticks() {
    Machine& m = machine();
    std::uint32_t now = tick_at(m.now());
    // A repeated poll with an unchanged count jumps to the next tick, so a busy-wait loop makes
    // progress.
    if (m.repeated_poll(PollKind::ticks, now)) m.advance_to(tick_start(now + 1));
    m.charge(kClockRead);
    now = tick_at(m.now());
    m.note_poll(PollKind::ticks, now);
    return now;
}

std::uint32_t time_seconds() {
    Machine& m = machine();
    m.charge(kClockRead);
    const std::uint32_t elapsed = std::uint32_t(m.now() / 1'000'000'000);
    if (m.settings().pinned_time >= 0)
        return kPinnedDate + std::uint32_t(m.settings().pinned_time) + elapsed;
    // Fixed on the first call; later calls advance with emulated time only.
    static const std::uint32_t host_start = std::uint32_t(std::time(nullptr)) - elapsed;
    return host_start + elapsed;
}

TimeOfDay time_of_day() {
    const std::uint32_t seconds = time_seconds() % 86400;
    const int hundredths = int(machine().now() / 10'000'000 % 100);
    return TimeOfDay{int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60), hundredths};
}

}  // namespace pc
