// Handlers that nest through their nested menus stop nesting at the bound: deeper, the
// menu reads keys until Esc and runs nothing.
#include <gtest/gtest.h>

#include "GFX2/GFX2.h"
#include "demos3d/common/spin_procedure.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

int runs = 0;
void Nest();

constexpr demos3d::MenuKey kNested[] = {{'n', Nest}};

constexpr demos3d::SpinRow kRow = {
    .Cls = GFX2::Cls,
    .palette = {},
    .table = &engine3d::cube4,
    .scale = 8,
    .pause_ms = 0,
    .opening_rows = 1,
    .clip_colour = 0,
    .opening_step = 2,
    .spin_step = 2,
    .wrap = demos3d::WrapRule::At360BecomesZero,
    .turned_at_end = false,
    .retrace_wait = true,
    .closing_rows = 0,
    .closing_colour = 0,
    .prompt = {},
    .nested_keys = kNested,
};

void Nest() {
    ++runs;
    demos3d::SpinShape(kRow);
}

void type(char key, int times = 1) {
    for (int i = 0; i < times; ++i) pc::type_key(pc::key_for_char(key));
}

TEST(NestedMenus, StopNestingAtTheBoundAndStillUnwindOneEscALevel) {
    constexpr int kBound = demos3d::kMaxNestedMenus;
    pc::testing::reset();
    pc::FarPtr Virscr;
    GFX2::SetUpVirtual(Virscr, engine3d::Vaddr);
    ASSERT_FALSE(Virscr.is_null());
    GFX2::SetMCGA();
    engine3d::setuppoints1();
    // Twice over: the second run starts from the top again.
    for (int pass = 0; pass < 2; ++pass) {
        runs = 0;
        type(27);  // ends the first spin
        for (int level = 0; level < kBound; ++level) {
            type('n');  // nests one handler deeper
            type(27);   // ends its spin
        }
        type('n');               // below the bound: read and dropped
        type(27, kBound + 1);    // one Esc a nested menu
        type('z');               // left for the caller
        demos3d::SpinShape(kRow);
        EXPECT_EQ(runs, kBound) << pass;
        ASSERT_TRUE(pc::kbhit()) << pass;
        EXPECT_EQ(pc::getch(), 'z') << pass;
        EXPECT_FALSE(pc::kbhit()) << pass;
    }
    GFX2::ShutDown(Virscr);
}

}  // namespace
