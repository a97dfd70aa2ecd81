// The wiring: the pieces of the one emulated PC, made and joined.
#include "platform/machine_impl.h"

#include <cstdarg>
#include <cstdlib>
#include <sstream>

#include "platform/exit.h"
#include "platform/random.h"

namespace pc {

namespace detail {
Machine* g_machine = nullptr;
}  // namespace detail

namespace {

std::unique_ptr<Machine> g_owner;

// Registered with on_exit rather than atexit because finalize takes the exit status, which atexit
// handlers do not receive.
void on_process_exit(int status, void*) {
    if (detail::g_machine) detail::finalize(status);
}

Machine& install(std::unique_ptr<Machine> m) {
    g_owner = std::move(m);
    detail::g_machine = g_owner.get();
    return *g_owner;
}

}  // namespace

// Members are built in the order machine_impl.h declares them, so the clock and the recorder are
// ready when the key queue types its first keys. g_machine is not set yet: a call to machine()
// from here would start making another PC.
Machine::Machine(const Settings& s)
    : settings(s), costs(s.speed), recorder(clock, vga, s), keys(clock, recorder, key_script(s)) {
    clock.on_retrace([this] {
        // Latched first, so that the recorder and the monitor see the adapter with its start
        // address already updated.
        vga.latch_start_address();
        recorder.retrace();
        if (monitor) monitor->retrace(clock, vga);
    });
    if (settings.headless) {
        const Time budget = from_seconds(settings.budget_seconds);
        const Clock::Timer spent = clock.add_timer([this] {
            std::ostringstream msg;
            msg << "pc: the emulated time budget of " << settings.budget_seconds
                << " s is spent (PC_BUDGET)";
            detail::end_run(kBudgetStatus, msg.str());
        });
        // kNever is passed on as it is, because adding one would turn it into another value.
        clock.set_timer(spent, budget == kNever ? kNever : budget + 1);  // the first moment past it
    }
}

void Machine::connect(std::unique_ptr<FrontEnd> front) {
    monitor.emplace(std::move(front), settings.paced);
    // The lambda dereferences monitor, so monitor has to be set before the queue can call it.
    keys.typed_by_window([this] { monitor->idle(clock, vga); });
}

namespace detail {

Machine& make_machine() {
    const Settings settings = Settings::from_environment();
    Machine& m = install(std::make_unique<Machine>(settings));
    ::on_exit(on_process_exit, nullptr);
    if (!settings.headless) {
        const WindowMaker make_window = window_maker();
        if (!make_window) {
            std::fprintf(stderr, "pc: this program is built without the window; set PC_HEADLESS=1\n");
            // _Exit skips the exit handlers, so the run is not finalized here.
            std::_Exit(kNoDisplayStatus);
        }
        std::unique_ptr<FrontEnd> front = make_window(m.keys);
        if (!front) {
            std::fprintf(stderr, "pc: no display for the window; set PC_HEADLESS=1 to run without one\n");
            std::_Exit(kNoDisplayStatus);
        }
        m.connect(std::move(front));
    }
    return m;
}

}  // namespace detail

Vga& vga() { return machine().vga; }
std::int64_t now_ns() { return to_ns(machine().clock.now()); }
std::uint64_t frame_count() { return machine().clock.frames(); }
void type_key(KeyCode key) { machine().keys.type(key); }

void trace(const char* format, ...) {
    // An untraced call still makes the PC if none exists, through machine().
    Recorder& r = machine().recorder;
    if (!r.tracing()) return;
    va_list args;
    va_start(args, format);
    r.vtrace(format, args);
    va_end(args);
}

namespace testing {

void reset(const Settings& settings) {
    detail::reset_memory();
    Settings s = settings;
    s.headless = true;
    s.record_ports = true;
    // Cleared before the owner, so it does not point at a Machine being destroyed.
    detail::g_machine = nullptr;
    g_owner.reset();  // the old trace closed before the new one opens
    install(std::make_unique<Machine>(s));
    srand(1);  // the generator's state belongs to the PC too
}

// The reference is into the recorder, so a reset invalidates it.
const std::vector<PortWrite>& port_writes() { return machine().recorder.port_log(); }
void clear_port_writes() { machine().recorder.port_log().clear(); }

}  // namespace testing

}  // namespace pc
