/*
 * Exercises the keyboard queue that console reads and BIOS interrupt 16h share, filled either
 * directly by type_key or by a timed key script in the settings. A key is a pair of character and
 * scan code, and the two interfaces present it differently. Polling and blocking reads move the
 * simulated clock on to scripted keys, and end the run once none can arrive.
 */
#include <gtest/gtest.h>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override { pc::testing::reset(); }
};

TEST_F(Keyboard, ConsoleReadGivesAnExtendedKeyAsZeroThenItsScanCode) {
    pc::type_key({0, 72});
    pc::type_key({'a', 0x1E});
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_TRUE(pc::kbhit());  // the second code is still waiting
    EXPECT_EQ(pc::getch(), 72);
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_FALSE(pc::kbhit());
}

TEST_F(Keyboard, BiosAndConsoleShareOneQueue) {
    pc::type_key({0, 80});
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    EXPECT_FALSE(r.zero_flag);
    // AX holds the scan code in the high byte and the character in the low byte, here 0 for an
    // extended key.
    EXPECT_EQ(r.ax, 80 << 8);  // the test shows the key and leaves it waiting
    EXPECT_EQ(pc::getch(), 0);
    r.ax = 0x0100;
    pc::int86(0x16, r);
    EXPECT_FALSE(r.zero_flag);  // the second code counts as a waiting key
    r.ax = 0x0000;
    pc::int86(0x16, r);
    // Although getch already took the leading 0, the BIOS read returns the whole key and removes
    // it.
    EXPECT_EQ(r.ax, 80 << 8);
    pc::type_key({27, 1});
    r.ax = 0x0000;
    pc::int86(0x16, r);
    EXPECT_EQ(r.ax, 0x011B);
}

TEST_F(Keyboard, ScriptedKeysArriveAtTheirTimeWhileTheProgramPolls) {
    pc::Settings s;
    s.keys = "a +500ms b +10f #0,75";
    pc::testing::reset(s);
    EXPECT_EQ(pc::getch(), 'a');  // typed ahead
    EXPECT_FALSE(pc::kbhit());
    while (!pc::kbhit()) {}
    // Whole milliseconds are compared because the polling loop may overshoot the arrival time
    // slightly.
    EXPECT_EQ(pc::now_ns() / 1'000'000, 500);
    EXPECT_EQ(pc::getch(), 'b');
    EXPECT_EQ(pc::getch(), 0);  // a blocking read waits for the pair
    EXPECT_EQ(pc::getch(), 75);
    EXPECT_GE(pc::now_ns(), 500'000'000 + 10 * pc::kFrameNs);
}

TEST_F(Keyboard, ABlockingReadWithTheScriptUsedUpEndsTheRunWith124) {
    EXPECT_EXIT(pc::getch(), ::testing::ExitedWithCode(pc::kBudgetStatus), "key script is used up");
}

TEST_F(Keyboard, APollingLoopWithTheScriptUsedUpEndsTheRunWith124) {
    // A single unsuccessful kbhit just returns false, as the first test shows; it is continued
    // polling with nothing left to come that ends the run.
    EXPECT_EXIT(while (!pc::kbhit()) {}, ::testing::ExitedWithCode(pc::kBudgetStatus),
                "key script is used up");
}

}  // namespace
