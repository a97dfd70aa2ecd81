// Inside the emulated PC: its pieces, made together when the PC is first used, and the
// way the devices reach them. Not for programs.
#pragma once

#include <memory>
#include <optional>

#include "platform/clock_impl.h"
#include "platform/costs.h"
#include "platform/frontend.h"
#include "platform/harness.h"
#include "platform/keyboard_impl.h"
#include "platform/machine.h"
#include "platform/settings.h"
#include "platform/vga.h"

namespace pc {

struct Machine {
    explicit Machine(const Settings& settings);
    // The monitor on this front end, which the keyboard lets idle while a program waits.
    void connect(std::unique_ptr<FrontEnd> front);

    const Settings settings;
    const Costs costs;
    Vga vga;
    Clock clock;
    Recorder recorder;
    KeyQueue keys;
    std::optional<Monitor> monitor;  // the window, when there is one
    bool finalized = false;
};

namespace detail {
extern Machine* g_machine;
Machine& make_machine();
// Forgets the far heap and clears the static blocks (a fresh PC, for tests); static
// blocks keep their segments, as a program's own data would.
void reset_memory();
}  // namespace detail

inline Machine& machine() {
    Machine* m = detail::g_machine;
    return m ? *m : detail::make_machine();
}

}  // namespace pc
