// A front end shows the monitor and feeds the keyboard: the window, or headless.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/frame.h"

namespace pc {

class Clock;
class KeyQueue;
class Vga;

class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // Whether each retrace needs a scanned-out frame.
    virtual bool wants_frames() const = 0;
    // At the start of each retrace, the frame the monitor shows (only when wants_frames).
    virtual void show(const Frame& frame) = 0;
    // Reads host events (keys into the keyboard queue, close requests). Called at every
    // retrace and while the program waits.
    virtual void pump_events() = 0;
    // Pacing: returns once the wall clock has caught up with emulated time t (in ns since
    // the program started). Returns the wall-clock time in emulated ns, so that a program
    // slower than the wall clock can catch up. Headless returns t at once.
    virtual std::int64_t sync_to(std::int64_t emulated_ns) = 0;
    // The program ends: restore what the front end changed.
    virtual void close() = 0;
};

// The SDL window, typing into keys. Null when no display can be opened (the caller
// reports it).
std::unique_ptr<FrontEnd> make_window_front_end(KeyQueue& keys);

// A front end driven by the retraces: at each one the frame it shows, its host events,
// and, when paced, the emulated clock held to the wall clock. A program slower than the
// wall clock catches up instead of lagging behind.
class Monitor {
public:
    Monitor(std::unique_ptr<FrontEnd> front, bool paced) : front_(std::move(front)), paced_(paced) {}
    void retrace(Clock& clock, const Vga& vga);
    void close() { front_->close(); }

private:
    std::unique_ptr<FrontEnd> front_;
    bool paced_;
    std::int64_t wall_ns_ = 0;
    Frame frame_;
};

}  // namespace pc
