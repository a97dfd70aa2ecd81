/*
 * Tests how window key events become BIOS key codes and how a held key repeats. Tables of SDL key
 * symbols and modifiers all go through one parameterised test of bios_key_for. Typematic is driven
 * with invented times, so no test waits and the results don't depend on the machine's speed.
 */
#include "platform/window_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace pc {
namespace {

// An empty expected value means that the key must give no code.
struct KeyCase {
    SDL_Keycode sym;
    std::uint16_t mod;
    std::optional<KeyCode> expected;
};

// GoogleTest finds this through the argument's namespace and uses it to describe a failing case.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "sym " << c.sym << " mod " << c.mod; }

class BiosKeyFor : public ::testing::TestWithParam<KeyCase> {};

TEST_P(BiosKeyFor, GivesTheBiosCode) {
    const KeyCase& c = GetParam();
    std::optional<KeyCode> got = bios_key_for(c.sym, c.mod);
    // Stops the test on a mismatch, so expected surely holds a value when it is dereferenced
    // below.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
        EXPECT_EQ(got->ascii, c.expected->ascii);
        EXPECT_EQ(got->scan, c.expected->scan);
    }
}

constexpr std::uint16_t kNone = KMOD_NONE;
constexpr std::uint16_t kShift = KMOD_LSHIFT;
constexpr std::uint16_t kCaps = KMOD_CAPS;
constexpr std::uint16_t kNum = KMOD_NUM;

// The scan code belongs to the key, not the character: 1 and '!' both have 02h. Caps Lock changes
// the letter but not the digit, and Shift together with Caps Lock gives the small letter again.
INSTANTIATE_TEST_SUITE_P(Printable, BiosKeyFor, ::testing::Values(
    KeyCase{SDLK_a, kNone, KeyCode{'a', 0x1E}},
    KeyCase{SDLK_a, kShift, KeyCode{'A', 0x1E}},
    KeyCase{SDLK_a, KMOD_RSHIFT, KeyCode{'A', 0x1E}},
    KeyCase{SDLK_a, kCaps, KeyCode{'A', 0x1E}},
    KeyCase{SDLK_a, kCaps | kShift, KeyCode{'a', 0x1E}},
    KeyCase{SDLK_1, kShift, KeyCode{'!', 0x02}},
    KeyCase{SDLK_1, kCaps, KeyCode{'1', 0x02}},
    KeyCase{SDLK_EQUALS, kShift, KeyCode{'+', 0x0D}},
    KeyCase{SDLK_MINUS, kNone, KeyCode{'-', 0x0C}},
    KeyCase{SDLK_QUOTE, kShift, KeyCode{'"', 0x28}},
    KeyCase{SDLK_SLASH, kShift, KeyCode{'?', 0x35}},
    KeyCase{SDLK_BACKQUOTE, kShift, KeyCode{'~', 0x29}},
    KeyCase{SDLK_SPACE, kShift, KeyCode{' ', 0x39}}));

INSTANTIATE_TEST_SUITE_P(Control, BiosKeyFor, ::testing::Values(
    KeyCase{SDLK_RETURN, kNone, KeyCode{13, 0x1C}},
    KeyCase{SDLK_ESCAPE, kNone, KeyCode{27, 0x01}},
    KeyCase{SDLK_BACKSPACE, kNone, KeyCode{8, 0x0E}},
    KeyCase{SDLK_TAB, kNone, KeyCode{9, 0x0F}}));

// Keys without a character give ASCII 0, and the scan code alone tells them apart.
INSTANTIATE_TEST_SUITE_P(Extended, BiosKeyFor, ::testing::Values(
    KeyCase{SDLK_UP, kNone, KeyCode{0, 72}},
    KeyCase{SDLK_LEFT, kShift, KeyCode{0, 75}},
    KeyCase{SDLK_RIGHT, kNone, KeyCode{0, 77}},
    KeyCase{SDLK_DOWN, kNone, KeyCode{0, 80}},
    KeyCase{SDLK_HOME, kNone, KeyCode{0, 71}},
    KeyCase{SDLK_END, kNone, KeyCode{0, 79}},
    KeyCase{SDLK_PAGEUP, kNone, KeyCode{0, 73}},
    KeyCase{SDLK_PAGEDOWN, kNone, KeyCode{0, 81}},
    KeyCase{SDLK_INSERT, kNone, KeyCode{0, 82}},
    KeyCase{SDLK_DELETE, kNone, KeyCode{0, 83}},
    KeyCase{SDLK_F1, kNone, KeyCode{0, 59}},
    KeyCase{SDLK_F10, kNone, KeyCode{0, 68}}));

// Num Lock decides between digit and cursor key: 8 keeps scan code 72 but has ASCII '8' or 0. The
// 5 has no cursor meaning, so without Num Lock it gives nothing. Keypad minus has 4Ah where the
// main minus key has 0Ch.
INSTANTIATE_TEST_SUITE_P(Keypad, BiosKeyFor, ::testing::Values(
    KeyCase{SDLK_KP_PLUS, kNone, KeyCode{'+', 0x4E}},
    KeyCase{SDLK_KP_MINUS, kNone, KeyCode{'-', 0x4A}},
    KeyCase{SDLK_KP_ENTER, kNone, KeyCode{13, 0x1C}},
    KeyCase{SDLK_KP_8, kNum, KeyCode{'8', 72}},
    KeyCase{SDLK_KP_8, kNone, KeyCode{0, 72}},
    KeyCase{SDLK_KP_PERIOD, kNone, KeyCode{0, 83}},
    KeyCase{SDLK_KP_5, kNone, std::nullopt}));

// Return gives a code on its own but none with Alt held.
INSTANTIATE_TEST_SUITE_P(NoCode, BiosKeyFor, ::testing::Values(
    KeyCase{SDLK_LSHIFT, kShift, std::nullopt},
    KeyCase{SDLK_CAPSLOCK, kNone, std::nullopt},
    KeyCase{SDLK_F11, kNone, std::nullopt},
    KeyCase{SDLK_c, KMOD_LCTRL, std::nullopt},
    KeyCase{SDLK_x, KMOD_LALT, std::nullopt},
    KeyCase{SDLK_RETURN, KMOD_RALT, std::nullopt}));

// Typematic counts in nanoseconds; this is one millisecond.
constexpr std::int64_t kMs = 1'000'000;
const KeyCode kA{'a', 0x1E};
const KeyCode kB{'b', 0x30};

// The repeats a key held from 0 gives when asked every millisecond up to end_ms.
std::vector<std::int64_t> repeat_times(Typematic& t, std::int64_t end_ms) {
    std::vector<std::int64_t> times;
    for (std::int64_t ms = 0; ms <= end_ms; ++ms)
        if (t.due(ms * kMs)) times.push_back(ms);
    return times;
}

TEST(Typematic, RepeatsAfterTheDelayAtTheRate) {
    Typematic t;
    t.press(1, kA, 0);
    // Asking once a millisecond finds a repeat at the first whole millisecond after it falls due:
    // 591.7 shows up at 592. The tenth interval ends just past 1417, seen at 1418, and an eleventh
    // would end after 1500, which makes 11 repeats with the one at 500.
    std::vector<std::int64_t> times = repeat_times(t, 1500);
    ASSERT_EQ(times.size(), 11u);  // at 500 ms, then every 91.7 ms
    EXPECT_EQ(times.front(), 500);
    EXPECT_EQ(times[1], 592);
    EXPECT_EQ(times.back(), 1418);
}

TEST(Typematic, GivesTheKeyPressedLast) {
    Typematic t;
    t.press(1, kA, 0);
    t.press(2, kB, 0);
    // The second key takes over the repeat although the first is still held.
    EXPECT_EQ(t.due(500 * kMs), kB);
    t.release(1);  // the held key that no longer repeats
    EXPECT_EQ(t.due(600 * kMs), kB);
    t.release(2);
    EXPECT_EQ(t.due(700 * kMs), std::nullopt);
}

TEST(Typematic, StopEndsTheRepeat) {
    Typematic t;
    t.press(1, kA, 0);
    t.stop();
    // This is past the 500 ms delay, so the key would repeat here but for the stop.
    EXPECT_EQ(t.due(600 * kMs), std::nullopt);
}

TEST(Typematic, LateCallGivesOneRepeatNotABacklog) {
    Typematic t;
    t.press(1, kA, 0);
    // About 50 repeats have fallen due by now; one call gives one and drops the rest. The next
    // comes within one interval, by 5092 ms.
    EXPECT_EQ(t.due(5000 * kMs), kA);
    EXPECT_EQ(t.due(5000 * kMs), std::nullopt);
    EXPECT_EQ(t.due(5092 * kMs), kA);
}

TEST(Typematic, NothingBeforeAPress) {
    Typematic t;
    EXPECT_EQ(t.due(10'000 * kMs), std::nullopt);
}

}  // namespace
}  // namespace pc
