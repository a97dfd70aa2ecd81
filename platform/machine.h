// The one emulated PC of the process, made on first use, and its settings from the
// environment: PC_HEADLESS, PC_KEYS, PC_BUDGET, PC_CAPTURE, PC_CAPTURE_AT, PC_TRACE,
// PC_SPEED, PC_TIME, PC_FAIL_ALLOC.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/keycodes.h"
#include "platform/vga.h"

namespace pc {

struct Settings {
    bool headless = true;
    std::string keys;            // key script
    double budget_seconds = 600; // emulated seconds a headless run may take
    std::string capture_dir;
    std::string capture_at;      // frame numbers and events: flip, key, mode, exit
    std::string trace_file;
    double speed = 1.0;          // costs are divided by it
    bool paced = true;           // window: keep the emulated clock in step with the wall clock
    long pinned_time = -1;       // seconds since midnight, or -1 for the host clock
    long fail_alloc = 0;         // fail the Nth far allocation (from 1); 0 never
    bool record_ports = false;   // keep a log of port writes (tests)

    static Settings from_environment();
};

class Machine;
Machine& machine();
Vga& vga();

// Emulated time in ns since start, and retraces since start.
std::int64_t now_ns();
std::uint64_t frame_count();
inline constexpr std::int64_t kFrameNs = 14'268'185;  // 1 / 70.086 Hz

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
