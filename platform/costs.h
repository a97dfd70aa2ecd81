// The modelled costs of platform operations, in time of a period PC with a VGA on the bus,
// divided once by the speed setting. No cost is below one step of the clock.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/clock_impl.h"

namespace pc {

class Costs {
    double speed_;  // first: the costs below are made from it

public:
    explicit Costs(double speed = 1.0) : speed_(speed) {}

    const Time port = scaled(1000);
    const Time video_access = scaled(1000);  // a single load or store at A000h
    const Time bios_video = scaled(20'000);
    const Time key_test = scaled(3000);
    const Time clock_read = scaled(1000);

    // A block of bytes moved to or from display memory, 100 ns a byte.
    Time video_block(std::uint32_t bytes) const {
        return bytes == 0 ? 0 : scaled(std::int64_t(bytes) * 100);
    }

private:
    Time scaled(std::int64_t ns) const {
        return std::max<Time>(1, std::llround(double(from_ns(ns)) / speed_));
    }
};

}  // namespace pc
