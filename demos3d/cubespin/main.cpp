// cubespin: one cube opens from the middle row, spins until Esc and closes again.
#include "demos3d/common/gradient_palette.h"
#include "demos3d/common/spin_procedure.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "vgakit/vgakit.h"

namespace {

constexpr demos3d::SpinRow kCubeSpin = {
    .Cls = vgakit::Cls,
    .palette = demos3d::kGradientAndGrey,
    .table = &engine3d::a,
    .scale = 8,
    .pause_ms = 500,
    .opening_rows = 100,
    .clip_colour = 100,
    .opening_step = 2,
    .spin_step = 2,
    .wrap = demos3d::WrapRule::At360BecomesZero,
    .turned_at_end = false,
    .retrace_wait = true,
    .closing_rows = 100,
    .closing_colour = 100,
    .prompt = {},
    .nested_keys = {},
};

void movearound() { demos3d::SpinShape(kCubeSpin); }

}  // namespace

int main() {
    vgakit::SetUpVirtual();
    // The engine has a Vaddr of its own, so the address is copied once SetUpVirtual has run and
    // before movearound draws.
    engine3d::Vaddr = vgakit::Vaddr;
    vgakit::SetMCGA();
    // The cube spins on the integer engine alone, so the float engine's SetUpPoints, which the
    // fly-in programs also call, is not needed.
    engine3d::setuppoints1();
    movearound();
    vgakit::SetText();
    return 0;
}
