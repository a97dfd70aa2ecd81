/*
 * Ends a run through finalize on both routes: exit then leaves by std::exit, while fault goes to
 * end_run, which prints its line and leaves by _Exit.
 */
#include "platform/exit.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/machine_impl.h"
#include "platform/memory.h"

namespace pc {

namespace detail {

void finalize(int status) {
    Machine& m = machine();
    if (m.finalized) return;
    // Set before the work, so a nested call returns at once.
    m.finalized = true;
    std::fflush(stdout);
    m.recorder.ended(status, heap_blocks_held());
    if (m.monitor) m.monitor->close();
}

void end_run(int status, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    finalize(status);
    // Skips atexit handlers and static destructors.
    std::_Exit(status);
}

}  // namespace detail

void exit(int code) {
    detail::finalize(code);
    std::exit(code);
}

void fault(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    detail::end_run(kFaultStatus, std::string("pc: fault: ") + buf);
}

}  // namespace pc
