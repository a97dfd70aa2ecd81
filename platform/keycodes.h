// BIOS key codes: ASCII with its scan code, or 0 and the scan code of an extended key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pc {

struct KeyCode {
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;
    bool extended() const { return ascii == 0; }
    friend bool operator==(const KeyCode&, const KeyCode&) = default;
};

// A key by name (Esc, Enter, Space, Tab, Backspace, Up, Down, Left, Right, Home, End,
// PgUp, PgDn, Ins, Del, F1 .. F10), case-sensitive as written.
std::optional<KeyCode> key_by_name(std::string_view name);
// A printable character (32 .. 126) with the scan code of its key on a US keyboard.
KeyCode key_for_char(char c);

}  // namespace pc
