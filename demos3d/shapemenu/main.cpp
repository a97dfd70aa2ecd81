// shapemenu: eight shapes on both engines under two palettes. Two fly in from the
// right; six open in a widening window and spin until Esc, then take keys typed ahead.
#include <span>

#include "demos3d/common/flyin_procedure.h"
#include "demos3d/common/gradient_palette.h"
#include "demos3d/common/heap_screen.h"
#include "demos3d/common/menu_loop.h"
#include "demos3d/common/spin_procedure.h"
#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/pc.h"
#include "vgakit/vgakit.h"

const std::uint8_t engine3d::PolygonColour = 9;

namespace {

pc::FarPtr Virscr;

void MoveD();
void MoveO();
void MoveR();
void MoveF();
void MoveK();
void MoveL();
void MoveE();
void MoveZ();

constexpr demos3d::MenuKey kShapeKeys[] = {
    {'d', MoveD}, {'o', MoveO}, {'r', MoveR}, {'f', MoveF},
    {'k', MoveK}, {'l', MoveL}, {'e', MoveE}, {'z', MoveZ},
};

// The spin handlers' common values: no palette, scale 8, black clip lines, a retrace
// wait every frame, the shape keys in the nested menu.
constexpr demos3d::SpinRow Spin(const engine3d::ShapeTable& table, std::int16_t pause_ms,
                                std::int16_t opening_rows, std::string_view prompt) {
    return {.Cls = GFX2::Cls,
            .palette = {},
            .table = &table,
            .scale = 8,
            .pause_ms = pause_ms,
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
            .nested_keys = kShapeKeys};
}

constexpr demos3d::SpinRow kMoveO =
    Spin(engine3d::a, 0, 80, "\rType one: D O R F K L E D, that was O");
constexpr demos3d::SpinRow kMoveR = [] {
    demos3d::SpinRow row = Spin(engine3d::c, 500, 75, "\rType one: D O R F K L E D, that was R");
    row.closing_rows = 75;
    row.closing_colour = 8;
    return row;
}();
constexpr demos3d::SpinRow kMoveK =
    Spin(engine3d::cube12, 500, 100, "\rType one: D O R F K L E D, that was K");
constexpr demos3d::SpinRow kMoveL = [] {
    demos3d::SpinRow row =
        Spin(engine3d::cube4, 500, 50, "\rType one: D O R F K L E D, that was: L");
    row.opening_step = 5;
    row.spin_step = 5;
    row.wrap = demos3d::WrapRule::Modulo360;
    row.turned_at_end = true;
    return row;
}();
constexpr demos3d::SpinRow kMoveE =
    Spin(engine3d::X, 500, 100, "\rType one: D O R F K L E D, that was E");
constexpr demos3d::SpinRow kMoveZ =
    Spin(engine3d::X1, 500, 100, "\rType one: D O R F K L E D, that was Z");

void MoveO() { demos3d::SpinShape(kMoveO); }
void MoveR() { demos3d::SpinShape(kMoveR); }
void MoveK() { demos3d::SpinShape(kMoveK); }
void MoveL() { demos3d::SpinShape(kMoveL); }
void MoveE() { demos3d::SpinShape(kMoveE); }
void MoveZ() { demos3d::SpinShape(kMoveZ); }

void MoveD() {
    demos3d::FlyIn({.faces = std::span(engine3d::cube10).first<engine3d::MAXPOLYS>(),
                    .scale = 1,
                    .extra_frame = demos3d::CentredFrame,
                    .prompt = "\rType one: D O R F K L E D, that was D"});
}

// The cube d x 8 standing solid on the integer engine, centred, turned to the angle the
// fly-in left (60 frames of 5 degrees), the whole screen as its window; shown at the
// next retrace. On the float engine it stands too near to be seen whole.
void SolidFrameOfD() {
    constexpr std::int16_t kAngleAfterFlyIn = 300;
    demos3d::SolidFrame(engine3d::d, 8, kAngleAfterFlyIn, true, GFX2::Cls);
}

void MoveF() {
    demos3d::FlyIn({.faces = std::span(engine3d::d).first<engine3d::MAXPOLYS>(),
                    .scale = 8,
                    .extra_frame = SolidFrameOfD,
                    .prompt = "\rType one: D O R F K L E D, that was: F"});
}

// Colours 1 to 15 from blue to red.
void MoveAround() {
    for (const demos3d::PaletteEntry& e : std::span(demos3d::kGradientAndGrey).first<15>())
        vgakit::Pal(e.color, e.r, e.g, e.b);
    pc::print("\rType one: D O R F K L E D            ");
    demos3d::RunMenu(kShapeKeys);
}

// The colours the switch to mode 13h loaded.
void MoveAround1() {
    pc::print("\rType one: D O R F K L E D");
    demos3d::RunMenu(kShapeKeys);
}

void GradientMenu() {
    MoveAround();
    pc::print("\rType W to reset pallette, Esc to quit  ");
}

void DefaultColoursMenu() {
    GFX2::SetMCGA();
    MoveAround1();
    pc::print("\rType Q to reset pallette, Esc to quit  ");
}

constexpr demos3d::MenuKey kPaletteKeys[] = {{'q', GradientMenu}, {'w', DefaultColoursMenu}};

void MoveIt() {
    pc::print("\rType one: Q or W");
    demos3d::RunMenu(kPaletteKeys);
}

}  // namespace

int main() {
    demos3d::SetUpVirtualOrExit(Virscr);
    pc::clrscr();
    GFX2::SetMCGA();
    engine3d::SetUpPoints();
    engine3d::setuppoints1();
    MoveIt();
    GFX2::ShutDown(Virscr);
    GFX2::SetText();
    return 0;
}
