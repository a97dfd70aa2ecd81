#include "platform/ports.h"

#include "platform/machine_impl.h"

namespace pc {

void outp(std::uint16_t port, std::uint8_t value) {
    Machine& m = machine();
    m.charge(cost::kPort);
    if (m.settings().record_ports) m.port_log().push_back({port, value});
    if (m.tracing()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "out %03X %02X", port, value);
        m.trace_line(buf);
    }
    m.vga().port_write(port, value);
}

void outpw(std::uint16_t port, std::uint16_t value) {
    outp(port, std::uint8_t(value));
    outp(std::uint16_t(port + 1), std::uint8_t(value >> 8));
}

std::uint8_t inp(std::uint16_t port) {
    Machine& m = machine();
    if (port != 0x3DA) {
        m.charge(cost::kPort);
        return m.vga().port_read(port);
    }
    // Input status: bit 3 during the vertical retrace (bit 0 with it: no display).
    // A loop polling it jumps to the moment the answer changes.
    bool retrace = m.in_retrace();
    if (m.repeated_poll(PollKind::status, retrace)) {
        if (retrace) m.advance_to(m.next_retrace_start() - kFrameNs + cost::kRetraceLength);
        else m.advance_to(m.next_retrace_start());
    }
    m.charge(cost::kPort);
    retrace = m.in_retrace();
    m.note_poll(PollKind::status, retrace);
    return retrace ? 0x09 : 0x00;
}

}  // namespace pc
