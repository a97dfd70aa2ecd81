// letterfly: a menu of the letters of DORFKLED, each flying in from the right.
#include "demos3d/common/flyin_procedure.h"
#include "demos3d/common/heap_screen.h"
#include "demos3d/common/letters.h"
#include "demos3d/common/menu_loop.h"
#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"
#include "platform/pc.h"

const std::uint8_t engine3d::PolygonColour = 13;

namespace {

pc::FarPtr Virscr;

constexpr std::string_view kPromptAfter = "\rType any of these: D O R F K L E D ";

// The row holds a view of the table, not a copy, so the table must outlive the flight; the letters
// are globals.
constexpr demos3d::FlyInRow Letter(const engine3d::ShapeTable5& table) {
    return {.faces = table, .scale = 1, .extra_frame = demos3d::CentredFrame,
            .prompt = kPromptAfter};
}

// A menu entry holds a plain function pointer without arguments, hence one function for each
// letter.
void MoveD() { demos3d::FlyIn(Letter(demos3d::letterD)); }
void MoveO() { demos3d::FlyIn(Letter(demos3d::letterO)); }
void MoveR() { demos3d::FlyIn(Letter(demos3d::letterR)); }
void MoveF() { demos3d::FlyIn(Letter(demos3d::letterF)); }
void MoveK() { demos3d::FlyIn(Letter(demos3d::letterK)); }
void MoveL() { demos3d::FlyIn(Letter(demos3d::letterL)); }
void MoveE() { demos3d::FlyIn(Letter(demos3d::letterE)); }

// RunMenu compares keys exactly, so both cases are listed. D stands twice in the word but needs
// only one entry per case.
constexpr demos3d::MenuKey kKeys[] = {
    {'D', MoveD}, {'O', MoveO}, {'R', MoveR}, {'F', MoveF}, {'K', MoveK}, {'L', MoveL},
    {'E', MoveE}, {'d', MoveD}, {'o', MoveO}, {'r', MoveR}, {'f', MoveF}, {'k', MoveK},
    {'l', MoveL}, {'e', MoveE},
};

void MoveAround() {
    pc::print("\rType any of these: D O R F K L E D");
    demos3d::RunMenu(kKeys);
}

}  // namespace

int main() {
    demos3d::SetUpVirtualOrExit(Virscr);
    pc::clrscr();
    GFX2::SetMCGA();
    // Only the float engine is set up, since no handler here spins a shape on the integer engine.
    engine3d::SetUpPoints();
    MoveAround();
    GFX2::ShutDown(Virscr);
    GFX2::SetText();
    return 0;
}
