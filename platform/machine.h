// The one emulated PC of the process, made on first use with its settings from the
// environment (settings.h), and what tests reach of it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/clock.h"
#include "platform/keycodes.h"
#include "platform/settings.h"
#include "platform/vga.h"

namespace pc {

Vga& vga();

// Emulated time in ns since start, and retraces since start.
std::int64_t now_ns();
std::uint64_t frame_count();

// A key typed on the keyboard (front ends, key script).
void type_key(KeyCode key);

// A line in the event trace (no-op without PC_TRACE).
void trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Ends the program at once because of a fault in how it uses the PC.
[[noreturn]] void fault(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace testing {
// A fresh headless PC with these settings, for in-process tests.
void reset(const Settings& settings = Settings{});

struct PortWrite {
    std::uint16_t port;
    std::uint8_t value;
    friend bool operator==(const PortWrite&, const PortWrite&) = default;
};
// Every port write since the last reset, in order.
const std::vector<PortWrite>& port_writes();
void clear_port_writes();
}  // namespace testing

}  // namespace pc
