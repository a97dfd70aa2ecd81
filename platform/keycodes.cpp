#include "platform/keycodes.h"

#include <array>
#include <string_view>

namespace pc {

namespace {

struct NamedKey {
    std::string_view name;
    KeyCode key;
};

constexpr std::array<NamedKey, 25> kNamedKeys{{
    {"Esc", {27, 0x01}},   {"Enter", {13, 0x1C}}, {"Space", {32, 0x39}}, {"Tab", {9, 0x0F}},
    {"Backspace", {8, 0x0E}},
    {"Up", {0, 72}},       {"Down", {0, 80}},     {"Left", {0, 75}},     {"Right", {0, 77}},
    {"Home", {0, 71}},     {"End", {0, 79}},      {"PgUp", {0, 73}},     {"PgDn", {0, 81}},
    {"Ins", {0, 82}},      {"Del", {0, 83}},
    {"F1", {0, 59}},       {"F2", {0, 60}},       {"F3", {0, 61}},       {"F4", {0, 62}},
    {"F5", {0, 63}},       {"F6", {0, 64}},       {"F7", {0, 65}},       {"F8", {0, 66}},
    {"F9", {0, 67}},       {"F10", {0, 68}},
}};

// The keys of a US keyboard row by row: each character, its shifted twin, and the
// scan code of the first key of the row (keys of a row have consecutive codes).
struct KeyRow {
    std::string_view plain;
    std::string_view shifted;
    std::uint8_t first_scan;
};

constexpr std::array<KeyRow, 5> kRows{{
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 0x2B},
    {" ", " ", 0x39},
}};

}  // namespace

std::optional<KeyCode> key_by_name(std::string_view name) {
    for (const auto& named : kNamedKeys) {
        if (named.name == name) return named.key;
    }
    return std::nullopt;
}

KeyCode key_for_char(char c) {
    const auto ascii = static_cast<std::uint8_t>(c);
    for (const auto& row : kRows) {
        for (const auto& chars : {row.plain, row.shifted}) {
            const auto at = chars.find(c);
            if (at != std::string_view::npos) return {ascii, std::uint8_t(row.first_scan + at)};
        }
    }
    return {ascii, 0};
}

}  // namespace pc
