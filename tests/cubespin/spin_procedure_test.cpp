// The spin procedure's paths that cubespin's row leaves out: the prompt, the nested menu
// and the spin frames turned at their end.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GFX2/GFX2.h"
#include "demos3d/common/spin_procedure.h"
#include "engine3d/integer_engine.h"
#include "engine3d/shapes.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "vgakit/vgakit.h"

namespace {

int nested_runs = 0;
void CountNestedRun() { ++nested_runs; }

constexpr demos3d::MenuKey kNested[] = {{'n', CountNestedRun}};

constexpr demos3d::SpinRow kRow = {
    .Cls = GFX2::Cls,
    .palette = {},
    .table = &engine3d::cube12,
    .scale = 8,
    .pause_ms = 0,
    .opening_rows = 20,
    .clip_colour = 0,
    .opening_step = 5,
    .spin_step = 5,
    .wrap = demos3d::WrapRule::Modulo360,
    .turned_at_end = false,
    .retrace_wait = true,
    .closing_rows = 0,
    .closing_colour = 0,
    .prompt = "\rthat was it",
    .nested_keys = kNested,
};

class SpinProcedure : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        GFX2::SetUpVirtual(Virscr, engine3d::Vaddr);
        ASSERT_FALSE(Virscr.is_null());
        GFX2::SetMCGA();
        engine3d::setuppoints1();
        nested_runs = 0;
    }
    void type(std::initializer_list<char> keys) {
        for (char k : keys) pc::type_key(pc::key_for_char(k));
    }

    pc::FarPtr Virscr;
};

TEST_F(SpinProcedure, PromptThenNestedMenuTakesOnlyWhatIsWaiting) {
    struct Case {
        std::vector<char> keys;  // typed ahead; the first Esc ends the spin
        bool nested;
        int runs;
        bool left_waiting;
    };
    const Case cases[] = {
        {{27}, true, 0, false},               // nothing waiting: back at once
        {{27, 27}, true, 0, false},           // a waiting Esc is read and ends it
        {{27, 'n', 'x', 27}, true, 1, false}, // other keys keep it reading until Esc
        {{27, 27}, false, 0, true},           // no nested menu: the key stays waiting
    };
    for (const Case& c : cases) {
        SetUp();
        for (char k : c.keys) pc::type_key(pc::key_for_char(k));
        demos3d::SpinRow row = kRow;
        if (!c.nested) row.nested_keys = {};
        ::testing::internal::CaptureStdout();
        demos3d::SpinShape(row);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\rthat was it");
        EXPECT_EQ(nested_runs, c.runs);
        EXPECT_EQ(pc::kbhit(), c.left_waiting);
    }
}

// The display after a spin of one frame, against that frame drawn by hand at `deg`.
std::vector<std::uint8_t> display() {
    std::vector<std::uint8_t> pixels(64000);
    pc::read(pc::kVideoSegment, 0, pixels.data(), 64000);
    return pixels;
}

std::vector<std::uint8_t> spin_frame_at(std::int16_t deg) {
    GFX2::Cls(0, engine3d::Vaddr);
    engine3d::rotatepoints1(deg, deg, deg);
    engine3d::drawpoints1();
    vgakit::Line2(0, 0, 319, 0, 0, engine3d::Vaddr);
    vgakit::Line2(0, 199, 319, 199, 0, engine3d::Vaddr);
    std::vector<std::uint8_t> pixels(64000);
    pc::read(engine3d::Vaddr, 0, pixels.data(), 64000);
    return pixels;
}

TEST_F(SpinProcedure, TurnedAtTheirEndTheFirstSpinFrameRepeatsTheLastOpeningAngle) {
    // 20 opening frames at 0, 5, .. 95; the spin frame then shows 100, or 95 again.
    for (bool turned_at_end : {false, true}) {
        SetUp();
        type({27});
        demos3d::SpinRow row = kRow;
        row.nested_keys = {};
        row.prompt = {};
        row.turned_at_end = turned_at_end;
        demos3d::SpinShape(row);
        const std::vector<std::uint8_t> shown = display();
        EXPECT_EQ(shown, spin_frame_at(turned_at_end ? 95 : 100)) << turned_at_end;
        EXPECT_NE(shown, spin_frame_at(turned_at_end ? 100 : 95)) << turned_at_end;
    }
}

}  // namespace
