/*
 * Keeps emulated time and the wall clock together while a program runs (retrace) or waits for a
 * key (idle). Both share the last wall-clock reading and the change count last shown.
 */
#include "platform/frontend.h"

#include <algorithm>

#include "platform/clock_impl.h"
#include "platform/vga.h"

namespace pc {

namespace {

WindowMaker g_window_maker = nullptr;

}  // namespace

void provide_window(WindowMaker make) { g_window_maker = make; }
WindowMaker window_maker() { return g_window_maker; }

void Monitor::retrace(Clock& clock, const Vga& vga) {
    const std::int64_t now = to_ns(clock.now());
    // With the wall at frame 10, a retrace at frame 7 draws nothing; shown_ stays old, so a later
    // one draws the change.
    const bool behind = wall_ns_ > now + 2 * kFrameNs;
    if (!behind && shown_ != vga.changes()) {
        shown_ = vga.changes();
        front_->show(vga);
    }
    if (now <= wall_ns_) return;  // on the way to the wall clock
    front_->pump_events();
    wall_ns_ = paced_ ? front_->sync_to(now) : now;
    // wall_ns_ is already stored, so retraces up to it return early above.
    if (paced_ && wall_ns_ > now + 4 * kFrameNs) clock.advance_to(from_ns(wall_ns_));
}

void Monitor::idle(Clock& clock, const Vga& vga) {
    if (shown_ != vga.changes()) {  // shown at the next retrace first
        clock.advance_to(clock.next_retrace());
        return;
    }
    const Time due = clock.next_timer();
    if (!paced_) {
        if (due == kNever) front_->wait_events(to_ns(kNever));
        clock.advance_to(std::min(due, clock.next_retrace()));  // the retrace reads the events
        return;
    }
    wall_ns_ = front_->wait_events(to_ns(due));
    // Never moves past the due timer.
    clock.advance_to(std::min(from_ns(wall_ns_), due));
    front_->pump_events();
}

}  // namespace pc
