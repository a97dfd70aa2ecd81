#include "platform/ports.h"

#include "platform/machine_impl.h"

namespace pc {

namespace {

// A port write that is not the plain case below: the first access of the program, one
// that reaches the clock's deadline, or one the recorder wants.
[[gnu::noinline]] void out_general(std::uint16_t port, std::uint8_t value) {
    Machine& m = machine();
    m.clock.charge(m.costs.port);
    m.recorder.port_write(port, value);
    m.vga.port_write(port, value);
}

}  // namespace

void outp(std::uint16_t port, std::uint8_t value) {
    Machine* m = detail::g_machine;
    if (m && !m->recorder.watching_ports() && m->clock.charge_before_deadline(m->costs.port)) [[likely]]
        return m->vga.port_write(port, value);
    out_general(port, value);
}

void outpw(std::uint16_t port, std::uint16_t value) {
    outp(port, std::uint8_t(value));
    outp(std::uint16_t(port + 1), std::uint8_t(value >> 8));
}

std::uint8_t inp(std::uint16_t port) {
    Machine& m = machine();
    if (port != 0x3DA) {
        m.clock.charge(m.costs.port);
        return m.vga.port_read(port);
    }
    // Input status: bit 3 during the vertical retrace (bit 0 with it: no display).
    Clock& c = m.clock;
    const bool retrace = c.poll(Poll::status, m.costs.port, [&] { return c.in_retrace(); },
                                [&] { return c.next_retrace_edge(); });
    return retrace ? 0x09 : 0x00;
}

}  // namespace pc
