/*
 * Runs Play in process with its keys typed ahead, so that it returns after one panning step, then
 * inspects what it left in the emulated VGA. The fixture repeats this for each test, and the tests
 * look at the palette, the planes and the start address in turn.
 */
#include <gtest/gtest.h>

#include "animation/panlogo/panlogo.h"
#include "platform/machine.h"
#include "platform/pc.h"
#include "tests/panlogo/logo_screen.h"

namespace {

constexpr pc::KeyCode kEsc{27, 0x01};

// A key to start, Esc at once: the palette and the tiles, then one panning step.
class PanlogoPlayOneStep : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        panlogo::InitChain4();
        // Both keys must be queued before Play, which reads them itself and returns only once the
        // panning has ended.
        pc::type_key(pc::key_for_char('x'));
        pc::type_key(kEsc);
        panlogo::Play();
    }
};

TEST_F(PanlogoPlayOneStep, SetsTheRampFromBlueToRedAndLeavesTheOtherColours) {
    const auto& dac = pc::vga().dac();
    const auto& standard = pc::default_palette_mode13();
    for (int i = 0; i < 256; ++i) {
        const bool ramp = i >= 1 && i <= 62;
        for (int c = 0; c < 3; ++c) {
            // Within the ramp the components are i, 0 and 62 - i, so colour 10 is (10, 0, 52).
            const int want = !ramp ? standard[std::size_t(3 * i + c)] : c == 0 ? i : c == 1 ? 0 : 62 - i;
            EXPECT_EQ(dac[std::size_t(3 * i + c)], want) << "colour " << i << " component " << c;
        }
    }
}

TEST_F(PanlogoPlayOneStep, TilesTheLogo4By6) {
    int wrong = 0;
    for (int y = 0; y < panlogo_test::kLines; ++y)
        for (int x = 0; x < panlogo_test::kLineWidth; ++x)
            if (panlogo_test::screen_pixel(x, y) != panlogo_test::tiled_colour(x, y) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(wrong, 0);
}

TEST_F(PanlogoPlayOneStep, StartsPanningAtTheUnseededRandomPosition) {
    // Seeding after Play replays the numbers it drew.
    pc::srand(1);
    const int x = pc::rand() % 78 + 1;
    const int y = pc::rand() % 198 + 1;
    EXPECT_EQ(pc::vga().start_address(), y * 160 + x);
}

}  // namespace
