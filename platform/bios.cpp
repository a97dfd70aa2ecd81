/*
 * Answers a program's BIOS calls: the interrupt number picks the video or the keyboard handler, AH
 * picks the function, and answers go back into the caller's registers. A video call is charged
 * before AH is looked at, so even an ignored function takes time. Cursor and teletype work is
 * handed to the console, so BIOS and console output share a cursor.
 */
#include "platform/bios.h"

#include <utility>

#include "platform/console_impl.h"
#include "platform/machine_impl.h"

namespace pc {

namespace {

void set_mode(Machine& m, std::uint8_t mode) {
    m.recorder.mode_set(mode);
    m.vga.set_mode(mode);
    detail::home_cursor();
}

void video(Machine& m, Regs& r) {
    m.clock.charge(m.costs.bios_video);
    trace("int10 %04X %04X %04X %04X", r.ax, r.bx, r.cx, r.dx);
    Vga& v = m.vga;
    switch (r.ah()) {
    // Bit 7 of AL is dropped, so 93h sets mode 13h.
    case 0x00: set_mode(m, r.al() & 0x7F); break;
    case 0x02: detail::set_cursor(r.dx & 0xFF, r.dx >> 8); break;
    case 0x03: {
        const TextScreen& t = std::as_const(v).text();
        int x = v.text_mode() ? t.cursor_x : 0, y = v.text_mode() ? t.cursor_y : 0;
        // Row 3, column 5 gives 0305h.
        r.dx = std::uint16_t(y << 8 | x);
        break;
    }
    case 0x0C:  // write pixel: mode 13h only, off-screen points ignored, no XOR
        // CX and DX are unsigned, so a coordinate of -1 arrives as 65535 and fails the test.
        if (!v.text_mode() && r.cx < 320 && r.dx < 200)
            v.cpu_write(std::uint16_t(r.dx * 320 + r.cx), r.al());
        break;
    case 0x0E: detail::teletype(r.al()); break;
    case 0x0F: r.ax = std::uint16_t((v.text_mode() ? 80 : 40) << 8 | v.mode()); break;
    default: break;
    }
}

void keyboard(Machine& m, Regs& r) {
    switch (r.ah()) {
    case 0x00:
    case 0x10: {
        m.clock.charge(m.costs.key_test);
        const KeyCode key = m.keys.read_bios_key();
        r.ax = std::uint16_t(key.scan << 8 | key.ascii);
        trace("key %02X %02X", key.ascii, key.scan);
        break;
    }
    case 0x01:
    case 0x11:
        // AX keeps its old value when no key is waiting.
        r.zero_flag = !m.keys.test(m.costs.key_test);
        if (!r.zero_flag) {
            const KeyCode key = m.keys.next();
            r.ax = std::uint16_t(key.scan << 8 | key.ascii);
        }
        break;
    default: break;
    }
}

}  // namespace

void int86(std::uint8_t number, Regs& regs) {
    Machine& m = machine();
    if (number == 0x10) video(m, regs);
    else if (number == 0x16) keyboard(m, regs);
    else fault("int %02Xh is not provided", number);
}

}  // namespace pc
