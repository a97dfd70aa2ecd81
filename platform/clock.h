// The emulated clock: time of the emulated PC, its BIOS tick count and time of day,
// and the run-time millisecond delay.
#pragma once

#include <cstdint>

namespace pc {

// One frame of the 70.086 Hz retrace, in ns.
inline constexpr std::int64_t kFrameNs = 14'268'185;

// Run-time delay: the emulated clock moves on by ms milliseconds.
void delay(unsigned ms);
// BIOS clock ticks since the program started, 18.2065 a second.
std::uint32_t ticks();
// Seconds since 1 Jan 1970 of the emulated time of day (pinned by PC_TIME).
std::uint32_t time_seconds();

struct TimeOfDay { int hour, minute, second, hundredths; };
TimeOfDay time_of_day();

}  // namespace pc
