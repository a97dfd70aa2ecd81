// The settings of the emulated PC, from the environment: every PC_* variable parsed here,
// each against its range. A bad one ends the run at start: one line on stderr, exit 2.
#pragma once

#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/keyscript.h"

namespace pc {

struct Settings {
    bool headless = true;        // PC_HEADLESS: 0 or 1
    std::string keys;            // PC_KEYS: the key script (keyscript.h)
    double budget_seconds = 600; // PC_BUDGET: emulated seconds a headless run may take
    std::string capture_dir;     // PC_CAPTURE
    std::string capture_at;      // PC_CAPTURE_AT: frame numbers and events
    std::string trace_file;      // PC_TRACE
    double speed = 1.0;          // PC_SPEED: costs are divided by it
    bool paced = true;           // window: keep the emulated clock in step with the wall clock
    long pinned_time = -1;       // PC_TIME: seconds since midnight, or -1 for the host clock
    long fail_alloc = 0;         // PC_FAIL_ALLOC: fail the Nth far allocation (from 1); 0 never
    bool record_ports = false;   // keep a log of port writes (tests)

    static Settings from_environment();
};

// The ranges of the numeric settings.
inline constexpr double kMaxBudgetSeconds = 7 * 86400.0;
inline constexpr double kMinSpeed = 0.01;
inline constexpr double kMaxSpeed = 100;
inline constexpr long kMaxCount = 1'000'000'000;  // frame numbers, PC_FAIL_ALLOC

// What PC_CAPTURE_AT asks for.
struct CapturePlan {
    std::set<std::uint64_t> frames;
    bool flip = false, key = false, mode = false, exit = false;
};

// The text settings in the forms the pieces use, parsed when the PC is made; a bad one is
// refused like a bad number. The trace file comes open; the capture folder exists.
std::vector<ScriptedKey> key_script(const Settings& settings);
CapturePlan capture_plan(const Settings& settings);
std::FILE* open_trace(const Settings& settings);

}  // namespace pc
