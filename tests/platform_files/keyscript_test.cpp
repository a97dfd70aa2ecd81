/*
 * Checks the parser that turns a key script into a list of keys with arrival times. Tokens are
 * separated by white space: a key as a character, name or numeric code, or a wait that begins with
 * a plus sign. Waits add up, so each time counts from the start of the script and not from the
 * previous key. On a bad token the result holds an error naming it and no keys.
 */
#include "platform/keyscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The frame length is a parameter of the parser; waits given in frames are multiplied by it.
constexpr std::int64_t kFrameNs = 14'268'000;
constexpr std::int64_t kMs = 1'000'000;

struct Case {
    const char* script;
    std::vector<pc::ScriptedKey> keys;
};

TEST(KeyScript, ParsesKeysAndWaits) {
    // A lone + or # is an ordinary key. A code such as #97 gets the scan code of the matching
    // character key, while #200 has none and gets 0; a second number sets the scan code outright.
    // In the long script c arrives at 500 + 2000 = 2500 ms, d ten frames or 142.68 ms later, and e
    // together with d because its wait is zero.
    const Case cases[] = {
        {"", {}},
        {" \t\n ", {}},
        {"y", {{0, {'y', 0x15}}}},
        {"Y ?", {{0, {'Y', 0x15}}, {0, {'?', 0x35}}}},
        {"+ # \\ ~", {{0, {'+', 0x0D}}, {0, {'#', 0x04}}, {0, {'\\', 0x2B}}, {0, {'~', 0x29}}}},
        {"1 0 = [ ' , Z", {{0, {'1', 0x02}}, {0, {'0', 0x0B}}, {0, {'=', 0x0D}}, {0, {'[', 0x1A}},
                             {0, {'\'', 0x28}}, {0, {',', 0x33}}, {0, {'Z', 0x2C}}}},
        {"Esc Enter Space Tab Backspace",
             {{0, {27, 0x01}}, {0, {13, 0x1C}}, {0, {32, 0x39}}, {0, {9, 0x0F}}, {0, {8, 0x0E}}}},
        {"Up Down Left Right Home End PgUp PgDn Ins Del",
             {{0, {0, 72}}, {0, {0, 80}}, {0, {0, 75}}, {0, {0, 77}}, {0, {0, 71}}, {0, {0, 79}}, {0, {0, 73}},
              {0, {0, 81}}, {0, {0, 82}}, {0, {0, 83}}}},
        {"F1 F10", {{0, {0, 59}}, {0, {0, 68}}}},
        {"#27 #13 #97 #200 #1", {{0, {27, 0x01}}, {0, {13, 0x1C}}, {0, {'a', 0x1E}}, {0, {200, 0}}, {0, {1, 0}}}},
        {"#0,72 #0,255 #13,28", {{0, {0, 72}}, {0, {0, 255}}, {0, {13, 28}}}},
        {"a +500ms b +2s c +10f d +0ms e",
             {{0, {'a', 0x1E}},
              {500 * kMs, {'b', 0x30}},
              {2500 * kMs, {'c', 0x2E}},
              {2500 * kMs + 10 * kFrameNs, {'d', 0x20}},
              {2500 * kMs + 10 * kFrameNs, {'e', 0x12}}}},
        {"+1s +1s Esc", {{2000 * kMs, {27, 0x01}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = pc::parse_key_script(c.script, kFrameNs);
        EXPECT_EQ(parsed.error, "");
        // Fatal on a mismatch, since the loop below indexes both lists by the expected length.
        ASSERT_EQ(parsed.keys.size(), c.keys.size());
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(parsed.keys[i].at_ns, c.keys[i].at_ns) << "key " << i;
            EXPECT_EQ(parsed.keys[i].key, c.keys[i].key) << "key " << i;
        }
    }
}

TEST(KeyScript, ErrorsNameTheBadToken) {
    struct Bad {
        const char* script;
        const char* error;
    };
    // Key names are case-sensitive, codes must lie in 0 to 255, and a 0 character needs a scan
    // code after it. The last waits probe overflow at three points: the number itself does not fit
    // 64 bits, its conversion from seconds to nanoseconds does not, or the running total does not.
    // One wait of 9000000000 s is 9e18 ns and still fits, but two of them exceed the limit of
    // about 9.22e18.
    const Bad cases[] = {
        {"Foo", "PC_KEYS: unknown key 'Foo'"},
        {"y esc", "PC_KEYS: unknown key 'esc'"},
        {"F11", "PC_KEYS: unknown key 'F11'"},
        {"\x01", "PC_KEYS: unknown key '\x01'"},
        {"\xe9", "PC_KEYS: unknown key '\xe9'"},
        {"#256", "PC_KEYS: bad key code '#256'"},
        {"#0", "PC_KEYS: bad key code '#0'"},
        {"#0,", "PC_KEYS: bad key code '#0,'"},
        {"#0,300", "PC_KEYS: bad key code '#0,300'"},
        {"#-1", "PC_KEYS: bad key code '#-1'"},
        {"#x", "PC_KEYS: bad key code '#x'"},
        {"#1,2,3", "PC_KEYS: bad key code '#1,2,3'"},
        {"+5", "PC_KEYS: bad wait '+5'"},
        {"+ms", "PC_KEYS: bad wait '+ms'"},
        {"+-5ms", "PC_KEYS: bad wait '+-5ms'"},
        {"++5ms", "PC_KEYS: bad wait '++5ms'"},
        {"+1.5s", "PC_KEYS: bad wait '+1.5s'"},
        {"+5min", "PC_KEYS: bad wait '+5min'"},
        {"+99999999999999999999ms", "PC_KEYS: bad wait '+99999999999999999999ms'"},
        {"+9223372036854775807s", "PC_KEYS: bad wait '+9223372036854775807s'"},
        {"+9000000000s +9000000000s", "PC_KEYS: bad wait '+9000000000s'"},
    };
    for (const auto& c : cases) {
        const auto parsed = pc::parse_key_script(c.script, kFrameNs);
        EXPECT_EQ(parsed.error, c.error) << c.script;
        // Keys parsed before the error are dropped too, as with the y in front of esc.
        EXPECT_TRUE(parsed.keys.empty()) << c.script;
    }
}

}  // namespace
