/*
 * Both calls charge emulated time to the one machine, and a loop that keeps testing for a key
 * jumps ahead instead of spinning.
 */
#include "platform/keyboard.h"

#include "platform/machine_impl.h"

namespace pc {

namespace detail {

bool key_test(Machine& m) {
    // The fourth empty test in a row jumps, after three have been noted.
    if (!m.key_waiting() && m.repeated_poll(PollKind::key, 0)) m.idle_key_test();
    m.charge(cost::kKeyTest);
    const bool waiting = m.key_waiting();
    m.note_poll(PollKind::key, waiting);
    return waiting;
}

}  // namespace detail

bool kbhit() { return detail::key_test(machine()); }

int getch() {
    Machine& m = machine();
    m.charge(cost::kKeyTest);
    const int code = m.read_console_code();
    if (m.tracing()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "getch %02X", code);
        m.trace_line(buf);
    }
    return code;
}

}  // namespace pc
