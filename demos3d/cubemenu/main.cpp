// cubemenu: a menu of seven shapes; two fly in from the right, five open from the middle
// row and spin until Esc, then offer a nested menu of their own. Built with CUBEMENU_PLAIN
// it is cubemenuplain, which leaves the palette alone.
#include <cstdint>
#include <span>
#include <string_view>

#include "GFX2/GFX2.h"
#include "demos3d/common/flyin_procedure.h"
#include "demos3d/common/heap_screen.h"
#include "demos3d/common/menu_loop.h"
#include "demos3d/common/spin_procedure.h"
#include "engine3d/float_engine.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/pc.h"

#if !defined(CUBEMENU_PLAIN)
#include "demos3d/common/gradient_palette.h"
#endif

const std::uint8_t engine3d::PolygonColour = 9;

namespace {

using engine3d::ShapeTable;

pc::FarPtr Virscr;

#if !defined(CUBEMENU_PLAIN)
constexpr std::span<const demos3d::PaletteEntry> kSpinPalette = demos3d::kGradientAndGrey;
#else
constexpr std::span<const demos3d::PaletteEntry> kSpinPalette = {};
#endif

void MoveB();
void movearoundc();
void movearoundd();
void movearounde();
void movearoundf();
void movearoundm();
void movearoundx();

constexpr demos3d::MenuKey kKeys[] = {
    {'b', MoveB},       {'c', movearoundc}, {'d', movearoundd}, {'e', movearounde},
    {'f', movearoundf}, {'m', movearoundm}, {'x', movearoundx},
};
// The nested menu of movearoundm has no x.
constexpr std::span<const demos3d::MenuKey> kKeysButX = std::span(kKeys).first<6>();

// The row the spin handlers share but for their table, opening and prompt.
constexpr demos3d::SpinRow Row(const ShapeTable& table, std::int16_t opening_rows,
                               std::string_view prompt) {
    return {
        .Cls = GFX2::Cls,
        .palette = kSpinPalette,
        .table = &table,
        .scale = 8,
        .pause_ms = 500,
        .opening_rows = opening_rows,
        .clip_colour = 0,
        .opening_step = 2,
        .spin_step = 2,
        .wrap = demos3d::WrapRule::At360BecomesZero,
        .turned_at_end = false,
        .retrace_wait = true,
        .closing_rows = 0,
        .closing_colour = 0,
        .prompt = prompt,
        .nested_keys = kKeys,
    };
}

constexpr demos3d::SpinRow kMoveAroundM = [] {
    demos3d::SpinRow row = Row(engine3d::a, 80, "\rType one: B C D E F M X, that was: M");
    row.pause_ms = 0;
    row.nested_keys = kKeysButX;
    return row;
}();

constexpr demos3d::SpinRow kMoveAroundC = [] {
    demos3d::SpinRow row = Row(engine3d::c, 75, "\rType one: B C D E F M X, that was: C");
    row.closing_rows = 75;
    row.closing_colour = 8;
    return row;
}();

constexpr demos3d::SpinRow kMoveAroundF = [] {
    demos3d::SpinRow row = Row(engine3d::cube4, 50, "\rType one: B C D E F M X, that was: F");
    row.opening_step = 5;
    row.spin_step = 5;
    row.wrap = demos3d::WrapRule::Modulo360;
    row.turned_at_end = true;
    return row;
}();

void movearoundm() { demos3d::SpinShape(kMoveAroundM); }
void movearoundc() { demos3d::SpinShape(kMoveAroundC); }
void movearounde() {
    demos3d::SpinShape(Row(engine3d::cube12, 100, "\rType one: B C D E F M X, that was: E"));
}
void movearoundf() { demos3d::SpinShape(kMoveAroundF); }
void movearoundx() {
    demos3d::SpinShape(Row(engine3d::X, 100, "\rType one: B C D E F M X, that was: X"));
}

// The cube d x 8 standing solid on the integer engine, centred, as the fly-in last drew
// it (295 degrees) in cubemenu, turned on to the angle the fly-in left (300 degrees) and
// shown at the next retrace in cubemenuplain. On the float engine it stands too near to
// be seen whole.
void FrameOfD() {
#if !defined(CUBEMENU_PLAIN)
    demos3d::SolidFrame(engine3d::d, 8, 295, false, GFX2::Cls);
#else
    demos3d::SolidFrame(engine3d::d, 8, 300, true, GFX2::Cls);
#endif
}

void MoveB() {
    demos3d::FlyIn({.faces = std::span(engine3d::cube10).first<engine3d::MAXPOLYS>(),
                    .scale = 1,
                    .extra_frame = demos3d::CentredFrame,
                    .prompt = "\rType one: B C D E F M X, that was: B"});
}

void movearoundd() {
    demos3d::FlyIn({.faces = std::span(engine3d::d).first<engine3d::MAXPOLYS>(),
                    .scale = 8,
                    .extra_frame = FrameOfD,
                    .prompt = "\rType one: B C D E F M, that was: D"});
}

void MoveAround() {
    pc::print("\rType one: B C D E F M X");
    demos3d::RunMenu(kKeys);
}

}  // namespace

int main() {
    demos3d::SetUpVirtualOrExit(Virscr);
    pc::clrscr();
    GFX2::SetMCGA();
    engine3d::SetUpPoints();
    engine3d::setuppoints1();
    MoveAround();
    GFX2::ShutDown(Virscr);
    GFX2::SetText();
    return 0;
}
