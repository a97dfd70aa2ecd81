/*
 * Animates a solid shape by loading its scaled corners into the integer engine, then repeating
 * turn, draw, copy to the display and clear. The engine's globals carry the state between steps:
 * lines holds the shape, the offsets place it, and ytopclip and ybotclip bound the rows drawn. A
 * frame clears Vaddr after copying it, not before drawing, so Vaddr must be empty when the first
 * frame starts. A nested menu can run further handlers, which may overwrite that shared state.
 */
#include "demos3d/common/spin_procedure.h"

#include "engine3d/integer_engine.h"
#include "platform/pc.h"
#include "vgakit/vgakit.h"

namespace demos3d {

namespace {

using engine3d::Vaddr;

constexpr std::int16_t kLastColumn = 319;
constexpr std::int16_t kMiddleRow = 100;
constexpr std::int16_t kTopRow = 0;
constexpr std::int16_t kBottomRow = 199;

// BIOS keyboard service, AH=01h: zero flag clear when a key is waiting.
bool KeyWaiting() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return !r.zero_flag;
}

int nested_menus = 0;  // nested menus running now

void Turn(std::int16_t deg) { engine3d::rotatepoints1(deg, deg, deg); }

struct Spin {
    const SpinRow& row;
    std::int16_t deg = 0;
    std::int16_t degincr = 0;

    // Modulo360 takes 355 + 10 to 5. The other rule resets only on exactly 360: steps of 5 reach
    // it, while 355 + 10 stays 365.
    void Step() {
        if (row.wrap == WrapRule::Modulo360) {
            deg = std::int16_t((deg + degincr) % 360);
        } else {
            deg = std::int16_t(deg + degincr);
            if (deg == 360) deg = 0;
        }
    }

    // Turn (unless the shape is shown as last turned), fill, lines on two rows, retrace
    // wait, copy, clear, step.
    void Frame(std::int16_t top_line, std::int16_t bottom_line, std::uint8_t colour,
               bool as_last_turned) {
        // With turned_at_end, a spin frame shows the points turned at the end of the frame before,
        // so its angle lags deg by one step.
        if (!as_last_turned) Turn(deg);
        engine3d::drawpoints1();
        vgakit::Line2(0, top_line, kLastColumn, top_line, colour, Vaddr);
        vgakit::Line2(0, bottom_line, kLastColumn, bottom_line, colour, Vaddr);
        if (row.retrace_wait) vgakit::WaitRetrace();
        vgakit::Flip2(Vaddr, pc::kVideoSegment);
        row.Cls(0, Vaddr);
        if (row.turned_at_end) Turn(deg);
        Step();
    }
};

}  // namespace

// Products are narrowed to 16 bits, so corner times scale must stay within -32768 .. 32767: 10 at
// scale 20 gives 200.
void LoadShape(const engine3d::ShapeTable& table, std::int16_t scale) {
    for (int f = 0; f < engine3d::maxpolys; ++f) {
        for (int p = 0; p < engine3d::POLYPOINTS; ++p) {
            const auto& corner = table[std::size_t(f)][std::size_t(p)];
            engine3d::lines[f][p] = {std::int16_t(corner[0] * scale),
                                     std::int16_t(corner[1] * scale),
                                     std::int16_t(corner[2] * scale)};
        }
    }
}

void SolidFrame(const engine3d::ShapeTable& table, std::int16_t scale, std::int16_t angle,
                bool retrace_wait, ClearScreen Cls) {
    LoadShape(table, scale);
    engine3d::xoff = 160;
    engine3d::yoff = kMiddleRow;
    engine3d::zoff = -500;
    engine3d::ytopclip = kTopRow;
    engine3d::ybotclip = kBottomRow;
    engine3d::rotatepoints1(angle, angle, angle);
    engine3d::drawpoints1();
    if (retrace_wait) vgakit::WaitRetrace();
    vgakit::Flip2(Vaddr, pc::kVideoSegment);
    Cls(0, Vaddr);
}

void SpinShape(const SpinRow& row) {
    for (const PaletteEntry& e : row.palette) vgakit::Pal(e.color, e.r, e.g, e.b);
    Spin spin{row, 0, row.opening_step};
    const std::int16_t clipincr = 1;
    std::int16_t ch = 0;

    row.Cls(0, Vaddr);
    LoadShape(*row.table, row.scale);
    row.Cls(0, Vaddr);
    row.Cls(0, pc::kVideoSegment);
    engine3d::xoff = 160;
    engine3d::yoff = 100;
    engine3d::zoff = -500;
    // Top below bottom makes the window start empty. Opening frame i uses rows 101 - i and 100 +
    // i: 101 and 100, then 100 and 101, then 99 and 102.
    engine3d::ytopclip = 101;
    engine3d::ybotclip = 100;
    vgakit::Line2(0, kMiddleRow, kLastColumn, kMiddleRow, row.clip_colour, pc::kVideoSegment);
    if (row.pause_ms > 0) pc::delay(unsigned(row.pause_ms));

    for (int i = 0; i < row.opening_rows; ++i) {
        spin.Frame(engine3d::ytopclip, engine3d::ybotclip, row.clip_colour, false);
        engine3d::ytopclip = std::int16_t(engine3d::ytopclip - clipincr);
        engine3d::ybotclip = std::int16_t(engine3d::ybotclip + clipincr);
    }

    spin.degincr = row.spin_step;
    // Clipping stays as the opening left it; only the lines move to rows 0 and 199. At least one
    // frame is shown, and keys other than Esc are read and dropped.
    do {
        spin.Frame(kTopRow, kBottomRow, row.clip_colour, row.turned_at_end);
        if (KeyWaiting()) ch = std::int16_t(pc::getch() & 0xFF);
    } while (ch != kEsc);

    // The window shrinks before each frame, whereas the opening widened it after. Three opening
    // rows leave 98 and 103, so three closing rows draw at 99/102, 100/101 and 101/100.
    for (int i = 0; i < row.closing_rows; ++i) {
        engine3d::ytopclip = std::int16_t(engine3d::ytopclip + clipincr);
        engine3d::ybotclip = std::int16_t(engine3d::ybotclip - clipincr);
        spin.Frame(engine3d::ytopclip, engine3d::ybotclip, row.closing_colour, false);
    }

    if (!row.prompt.empty()) pc::print(row.prompt);
    if (!row.nested_keys.empty()) {
        // The count includes this menu, so the 100th still gets its handlers and the 101st an
        // empty list.
        ++nested_menus;
        RunMenu(nested_menus <= kMaxNestedMenus ? row.nested_keys : std::span<const MenuKey>{},
                ch);
        --nested_menus;
    }
}

}  // namespace demos3d
