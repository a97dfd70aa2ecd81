// A front end shows the monitor and feeds the keyboard: the window. The monitor drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace pc {

class Clock;
class KeyQueue;
class Vga;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Shows what the adapter shows now. The monitor calls it at a retrace when the adapter
    // has changed since the last call.
    virtual void show(const Vga& vga) = 0;
    // Reads host events (keys into the keyboard queue, close requests).
    virtual void pump_events() = 0;
    // Pacing: returns once the wall clock has caught up with emulated time t (in ns since
    // the program started). Returns the wall-clock time in emulated ns, so that a program
    // slower than the wall clock can catch up.
    virtual std::int64_t sync_to(std::int64_t emulated_ns) = 0;
    // Blocks until a host event waits to be read, the front end has something of its own
    // to do (a key repeat), or the wall clock reaches emulated time until_ns; reads no
    // event. Returns the wall-clock time in emulated ns.
    virtual std::int64_t wait_events(std::int64_t until_ns) = 0;
    // The program ends: restore what the front end changed.
    virtual void close() = 0;
};

// The SDL window, typing into keys; null when no display can be opened (the caller reports
// it). The window is a module of its own, with SDL, that a program loads when it first asks
// for it; only the programs link the loader, which provides itself as the program starts,
// before main (the PC is made on first use, later).
using WindowMaker = std::unique_ptr<FrontEnd> (*)(KeyQueue& keys);
void provide_window(WindowMaker make);
// Null in a program built without the window.
WindowMaker window_maker();

// A front end driven by the retraces: at each one the frame it shows when the adapter
// changed, its host events, and, when paced, the emulated clock held to the wall clock. A
// program slower than the wall clock catches up instead of lagging behind: the retraces
// that the wall clock has passed already neither wait nor read events, and show a frame
// only in the last two frames of the way.
class Monitor {
public:
    Monitor(std::unique_ptr<FrontEnd> front, bool paced) : front_(std::move(front)), paced_(paced) {}
    void retrace(Clock& clock, const Vga& vga);
    // The program waits for a key and does nothing else. Once what the adapter shows is on
    // the screen, the front end waits for host events until the clock's next timer; then
    // the clock catches up with the wall clock in one step and the events are read. Unpaced,
    // the clock moves on by a retrace after each wait, and a timer set comes at once.
    void idle(Clock& clock, const Vga& vga);
    void close() { front_->close(); }

private:
    std::unique_ptr<FrontEnd> front_;
    bool paced_;
    std::int64_t wall_ns_ = 0;  // the wall clock in emulated ns, when last read
    std::optional<std::uint64_t> shown_;  // the adapter's change count at the last show
};

}  // namespace pc
