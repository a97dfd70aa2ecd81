#include "platform/frontend.h"

#include "platform/clock_impl.h"
#include "platform/vga.h"

namespace pc {

void Monitor::retrace(Clock& clock, const Vga& vga) {
    const std::int64_t now = to_ns(clock.now());
    const bool behind = wall_ns_ > now + 2 * kFrameNs;
    if (!behind && shown_ != vga.changes()) {
        shown_ = vga.changes();
        front_->show(vga);
    }
    front_->pump_events();
    wall_ns_ = paced_ ? front_->sync_to(now) : now;
    if (paced_ && wall_ns_ > now + 4 * kFrameNs) clock.advance_to(from_ns(wall_ns_));
}

}  // namespace pc
