// letterflysolid: the letters of DORFKLED and five more shapes fly in from the right;
// m spins a solid cube.
#include "demos3d/common/flat_shapes.h"
#include "demos3d/common/flyin_procedure.h"
#include "demos3d/common/gradient_palette.h"
#include "demos3d/common/heap_screen.h"
#include "demos3d/common/letters.h"
#include "demos3d/common/menu_loop.h"
#include "demos3d/common/spin_procedure.h"
#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/pc.h"

// The qualified name needs an earlier declaration in an engine header, so this definition has to
// stay below the includes.
const std::uint8_t engine3d::PolygonColour = 9;

namespace {

pc::FarPtr Virscr;

// A figure 34 x 34 x 20 of thin faces that meet at the origin, and one twisted face.
constexpr engine3d::ShapeTable5 shapeV = {{
    {{{0, 0, 0}, {-17, 0, 10}, {17, 0, 10}, {0, 0, 0}}},
    {{{0, 0, 0}, {0, 17, -10}, {0, 17, -10}, {0, 0, 0}}},
    {{{0, 17, -10}, {-17, 0, -10}, {-17, 0, 10}, {0, -17, 10}}},
    {{{0, 0, 0}, {17, 0, -10}, {17, 0, 10}, {0, 0, 0}}},
    {{{0, 0, 0}, {0, -17, -10}, {0, -17, -10}, {0, 0, 0}}},
}};

// Scale 1 keeps a table's own coordinates, -17 to 17 across for shapeV, while the solid cube's
// table is taken at 8.
constexpr demos3d::FlyInRow Shape(const engine3d::ShapeTable5& table) {
    return {.faces = table, .scale = 1, .extra_frame = demos3d::CentredFrame,
            .prompt = "\rType one: D O R F K L E D "};
}

void MoveD() { demos3d::FlyIn(Shape(demos3d::letterD)); }
void MoveO() { demos3d::FlyIn(Shape(demos3d::letterO)); }
void MoveR() { demos3d::FlyIn(Shape(demos3d::letterR)); }
void MoveF() { demos3d::FlyIn(Shape(demos3d::letterF)); }
void MoveK() { demos3d::FlyIn(Shape(demos3d::letterK)); }
void MoveL() { demos3d::FlyIn(Shape(demos3d::letterL)); }
void MoveE() { demos3d::FlyIn(Shape(demos3d::letterE)); }
void MoveZ() { demos3d::FlyIn(Shape(demos3d::shapeZ)); }
void MoveC() { demos3d::FlyIn(Shape(demos3d::shapeC)); }
void MoveV() { demos3d::FlyIn(Shape(shapeV)); }
// Shape takes a five-face table, hence the cube10 of five_face; cubemenu cuts its cube10 to length
// with first instead.
void MoveB() { demos3d::FlyIn(Shape(engine3d::five_face::cube10)); }
void MoveN() { demos3d::FlyIn(Shape(demos3d::shapeN)); }

// The step of 2 goes into 360 exactly 180 times, so an angle that starts even meets 360 itself,
// the value the wrap rule names; a step of 7 would pass from 357 to 364.
constexpr demos3d::SpinRow kSolidCube = {
    .Cls = GFX2::Cls,
    .palette = demos3d::kGradientAndGrey,
    .table = &engine3d::a,
    .scale = 8,
    .pause_ms = 500,
    .opening_rows = 100,
    .clip_colour = 0,
    .opening_step = 2,
    .spin_step = 2,
    .wrap = demos3d::WrapRule::At360BecomesZero,
    .turned_at_end = false,
    .retrace_wait = true,
    .closing_rows = 100,
    .closing_colour = 8,
    .prompt = {},
    .nested_keys = {},
};

void movearound1() { demos3d::SpinShape(kSolidCube); }

// The prompt spells eight letters with D twice, so seven keys cover it; z, c, v, b, n and m work
// without being listed there.
constexpr demos3d::MenuKey kKeys[] = {
    {'d', MoveD}, {'o', MoveO}, {'r', MoveR}, {'f', MoveF}, {'k', MoveK},
    {'l', MoveL}, {'e', MoveE}, {'z', MoveZ}, {'c', MoveC}, {'v', MoveV},
    {'b', MoveB}, {'n', MoveN}, {'m', movearound1},
};

void MoveAround() {
    pc::print("\rType one: D O R F K L E D");
    demos3d::RunMenu(kKeys);
}

}  // namespace

int main() {
    // Comes first, while text mode is still on, so a failed set-up ends the program before the
    // display mode changes.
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
