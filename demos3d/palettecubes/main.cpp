// palettecubes: a menu of six palettes for colours 1 to 15, then a menu of six shapes
// shown under that palette, each opening from the middle row and spinning until Esc.
#include <cstdint>
#include <string_view>

#include "GFX2/GFX2.h"
#include "demos3d/common/heap_screen.h"
#include "demos3d/common/menu_loop.h"
#include "demos3d/common/spin_procedure.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/pc.h"
#include "vgakit/vgakit.h"

namespace {

using engine3d::ShapeTable;

pc::FarPtr Virscr;

// This program's names for three shapes of the catalogue.
constexpr const ShapeTable& Z = engine3d::X;
constexpr const ShapeTable& C = engine3d::X1;
constexpr const ShapeTable& X = engine3d::cube12;

// The bars of C with the x- and y+ faces of the cube X.
const ShapeTable A = [] {
    ShapeTable t = C;
    t[2] = X[2];
    t[5] = X[5];
    return t;
}();
// A with one bar at each depth: the one from the (-, -) to the (+, +) quadrant.
const ShapeTable S = [] {
    ShapeTable t = A;
    t[1] = {};
    t[4] = {};
    return t;
}();
// A with no bars: the two cube faces.
const ShapeTable D = [] {
    ShapeTable t = A;
    t[0] = t[1] = t[3] = t[4] = {};
    return t;
}();

void MoveZ();
void MoveX();
void MoveC();
void MoveA();
void MoveS();
void MoveD();

constexpr demos3d::MenuKey kShapeKeys[] = {{'a', MoveA}, {'c', MoveC}, {'d', MoveD},
                                           {'s', MoveS}, {'x', MoveX}, {'z', MoveZ}};

// The row every shape handler shares but for its table, pause and prompt.
constexpr demos3d::SpinRow Row(const ShapeTable& table, std::int16_t pause_ms,
                               std::string_view prompt) {
    return {
        .Cls = GFX2::Cls,
        .palette = {},
        .table = &table,
        .scale = 8,
        .pause_ms = pause_ms,
        .opening_rows = 100,
        .clip_colour = 0,
        .opening_step = 2,
        .spin_step = 2,
        .wrap = demos3d::WrapRule::At360BecomesZero,
        .turned_at_end = false,
        .retrace_wait = true,
        .closing_rows = 0,
        .closing_colour = 0,
        .prompt = prompt,
        .nested_keys = kShapeKeys,
    };
}

constexpr demos3d::SpinRow kMoveX = [] {
    demos3d::SpinRow row = Row(X, 0, "\rType one: Z X C, that was: X");
    row.opening_step = 3;
    row.spin_step = 1;
    row.wrap = demos3d::WrapRule::Modulo360;
    row.turned_at_end = true;
    return row;
}();

void MoveZ() { demos3d::SpinShape(Row(Z, 500, "\rType one: Z X C, that was Z")); }
void MoveX() { demos3d::SpinShape(kMoveX); }
void MoveC() { demos3d::SpinShape(Row(C, 500, "\rType one: Z X C, that was C")); }
void MoveA() { demos3d::SpinShape(Row(A, 500, "\rType one: Z X C, that was A")); }
void MoveS() { demos3d::SpinShape(Row(S, 500, "\rType one: Z X C, that was S")); }
void MoveD() { demos3d::SpinShape(Row(D, 0, "\rType one: Z X C, that was D")); }

constexpr std::string_view kShapePrompt = "\rType one: Z X C";
constexpr std::string_view kShapePromptAndBlanks = "\rType one: Z X C            ";

// Colours 1 to 15: red 4i + 3, green 0, blue K - (4i + 3) in 8 bits.
void SetColours(std::uint8_t K) {
    for (int i = 1; i <= 15; ++i) {
        const int red = 4 * i + 3;
        vgakit::Pal(std::uint8_t(i), std::uint8_t(red), 0, std::uint8_t(K - red));
    }
}

void ShapeMenu(std::string_view prompt) {
    pc::print(prompt);
    demos3d::RunMenu(kShapeKeys);
}

void MoveAround1() { ShapeMenu(kShapePromptAndBlanks); }
void MoveAround2() {
    SetColours(27);
    ShapeMenu(kShapePrompt);
}
void MoveAround3() {
    SetColours(30);
    ShapeMenu(kShapePrompt);
}
void MoveAround4() {
    SetColours(33);
    ShapeMenu(kShapePromptAndBlanks);
}
void MoveAround5() {
    SetColours(49);
    ShapeMenu(kShapePrompt);
}
void MoveAround6() {
    SetColours(63);
    ShapeMenu(kShapePrompt);
}

// A palette key: a fresh mode 13h, the shape menu, and on its Esc the key's prompt.
void PickPalette(void (*shape_menu)(), std::string_view prompt) {
    GFX2::SetMCGA();
    shape_menu();
    pc::print(prompt);
}

constexpr demos3d::MenuKey kPaletteKeys[] = {
    {'q', [] { PickPalette(MoveAround1, "\rType W, E, R, T or Y, Esc to quit  "); }},
    {'w', [] { PickPalette(MoveAround2, "\rType Q, E, R, T or Y, Esc to quit  "); }},
    {'e', [] { PickPalette(MoveAround3, "\rType Q, W, R, T or Y, Esc to quit  "); }},
    {'r', [] { PickPalette(MoveAround4, "\rType Q, W, E, T or Y, Esc to quit  "); }},
    {'t', [] { PickPalette(MoveAround5, "\rType Q, W, E, R or Y, Esc to quit  "); }},
    {'y', [] { PickPalette(MoveAround6, "\rType Q, W, E, R or T, Esc to quit  "); }},
};

void MoveIt() {
    pc::print("\rType one: Q, W, E, R, T or Y");
    demos3d::RunMenu(kPaletteKeys);
}

}  // namespace

int main() {
    demos3d::SetUpVirtualOrExit(Virscr);
    pc::clrscr();
    GFX2::SetMCGA();
    engine3d::setuppoints1();
    MoveIt();
    GFX2::ShutDown(Virscr);
    GFX2::SetText();
    return 0;
}
