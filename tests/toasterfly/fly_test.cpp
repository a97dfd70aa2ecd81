/*
 * Drives Fly and NewToaster and reads the shared toaster array afterwards. FlyWithKeys queues the
 * keys at the reset, then sets up the screens, the graphics mode and the background, and returns
 * once the loop in Fly ends. Each key list therefore needs a key that ends it. The NewToaster
 * tests fill the slots by hand and need no screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GFX2/GFX2.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/machine.h"
#include "platform/pc.h"

namespace {

using namespace toasterfly;

// Lists the slots in rising order, so a test sees which ones are taken and not just how many.
std::vector<int> ActiveSlots() {
    std::vector<int> out;
    for (int i = 0; i < NUMTOASTERS; ++i)
        if (toaster[i].active) out.push_back(i);
    return out;
}

// Keys typed ahead are read one a frame; a few frames never take a sprite off the bottom.
void FlyWithKeys(const std::string& keys) {
    pc::Settings settings;
    settings.keys = keys;
    pc::testing::reset(settings);
    SetUpVirtual();
    GFX2::SetMCGA();
    SetUpScreen();
    Fly();
}

TEST(ToasterflyFly, KeysAddAndRemoveSprites) {
    // Fly starts with slot 0 active, as the lone Esc shows, so two '+' give three sprites.
    const struct {
        const char* keys;
        std::vector<int> active;
    } cases[] = {
        {"Esc", {0}},
        {"+ + Esc", {0, 1, 2}},
        {"+ + + + + + + + + + + + Esc", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},  // ten at most
        {"+ + - Esc", {1, 2}},                                             // the lowest goes
        {"+ + - + Esc", {0, 1, 2}},                                        // and is taken first
        {"- - + Esc", {0}},                                                // '-' with none
        {"x q Space Enter Esc", {0}},                                      // other keys
        {"+ +5f Esc", {0, 1}},        // a key acts once, in the frame that reads it
        {"#0,43 +5f Esc", {0}},       // the second codes of extended keys: '+' ...
        {"+ #0,45 +5f Esc", {0, 1}},  // ... and '-'
    };
    for (const auto& c : cases) {
        FlyWithKeys(c.keys);
        EXPECT_EQ(ActiveSlots(), c.active) << c.keys;
    }
}

TEST(ToasterflyFly, RemovingTheLastSpriteLeavesThePageAsTheBackground) {
    FlyWithKeys("+ - - Esc");
    EXPECT_TRUE(ActiveSlots().empty());
    // 64000 is below the 16-bit limit of 65535, so the offset cannot wrap and the loop ends.
    for (std::uint16_t off = 0; off < 64000; ++off) {
        ASSERT_EQ(pc::peek(Vaddr1, off), pc::peek(Vaddr2, off)) << off;
        ASSERT_EQ(pc::peek(VGA, off), pc::peek(Vaddr2, off)) << off;
    }
}

TEST(ToasterflyFly, AnExtendedKeyEndingIn27EndsTheLoopAtTheEndOfItsFrame) {
    // The key sends two codes, 0 and 27. The second ends the loop as Esc does, although '+' or '-'
    // as a second code adds or removes nothing.
    FlyWithKeys("#0,27 +");
    EXPECT_EQ(ActiveSlots(), std::vector<int>{0});
    EXPECT_TRUE(pc::kbhit());  // the '+' was never read
}

TEST(ToasterflyNewToaster, TakesTheLowestFreeSlotAtTheTop) {
    pc::testing::reset();
    for (Toastinfo& t : toaster) t = {0, 0, 0, 0, 0};
    toaster[0].active = 1;
    toaster[2].active = 1;
    for (int round = 0; round < 200; ++round) {
        // Each field starts with a value the checks below reject, such as speed 9 and frame 3, so
        // NewToaster has to set them all.
        toaster[1] = {5, 99, 9, 3, 0};
        NewToaster();
        const Toastinfo& t = toaster[1];
        ASSERT_EQ(t.active, 1);
        EXPECT_GE(t.x, 70);
        EXPECT_LE(t.x, 269);
        EXPECT_EQ(t.y, 0);
        EXPECT_EQ(t.frame, 1);
        EXPECT_GE(t.speed, 1);
        EXPECT_LE(t.speed, 3);
    }
    EXPECT_EQ(ActiveSlots(), (std::vector<int>{0, 1, 2}));
}

TEST(ToasterflyNewToaster, DoesNothingWhenAllSlotsAreInUse) {
    pc::testing::reset();
    // A new toaster gets frame 1, so a 4 still there means the slot was not started again.
    for (std::int16_t i = 0; i < NUMTOASTERS; ++i) toaster[i] = {i, i, 2, 4, 1};
    NewToaster();
    for (std::int16_t i = 0; i < NUMTOASTERS; ++i) {
        EXPECT_EQ(toaster[i].x, i);
        EXPECT_EQ(toaster[i].frame, 4);
    }
}

}  // namespace
