/*
 * Turns the script text into a list of keys, each with the time at which it is typed. One pass
 * over the tokens keeps a running time that waits move forward and keys are stamped with, so the
 * list comes out in time order. The first bad token ends the parsing, and the result then holds an
 * error and no keys.
 */
#include "platform/keyscript.h"

#include <charconv>
#include <optional>

namespace pc {

namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A whole token as a decimal number no greater than max.
std::optional<std::int64_t> parse_number(std::string_view text, std::int64_t max) {
    // from_chars would accept a minus sign, so the first character has to be a digit.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow, trailing characters as in 12x, and values above max.
    if (ec != std::errc() || end != text.data() + text.size() || value > max)
        return std::nullopt;
    return value;
}

// +Nms, +Ns or +Nf (after the '+'): the wait in nanoseconds.
std::optional<std::int64_t> parse_wait(std::string_view text, std::int64_t frame_ns) {
    std::int64_t unit_ns;
    // ms is tested before s, as 500ms ends in s too and would leave 500m as the count.
    if (text.ends_with("ms")) {
        unit_ns = 1'000'000;
        text.remove_suffix(2);
    } else if (text.ends_with('s')) {
        unit_ns = 1'000'000'000;
        text.remove_suffix(1);
    } else if (text.ends_with('f')) {
        unit_ns = frame_ns;
        text.remove_suffix(1);
    } else {
        return std::nullopt;
    }
    const auto count = parse_number(text, INT64_MAX);
    std::int64_t ns;
    // A negative frame length or a product beyond 64 bits gives no wait. With frames of 14,268,185
    // ns, 10f gives 142,681,850.
    if (!count || unit_ns < 0 || __builtin_mul_overflow(*count, unit_ns, &ns)) return std::nullopt;
    return ns;
}

// #N or #N,S (after the '#'). A plain #N takes the scan code of its key where one is
// known; #0 alone would be half of an extended pair and is refused.
std::optional<KeyCode> parse_raw_code(std::string_view text) {
    const auto comma = text.find(',');
    const auto ascii = parse_number(text.substr(0, comma), 255);
    if (!ascii) return std::nullopt;
    if (comma != std::string_view::npos) {
        const auto scan = parse_number(text.substr(comma + 1), 255);
        if (!scan) return std::nullopt;
        return KeyCode{std::uint8_t(*ascii), std::uint8_t(*scan)};
    }
    if (*ascii == 0) return std::nullopt;
    // These codes are not printable, so key_for_char has no scan code for them: 27 gives Esc with
    // scan 1, 65 goes on to key_for_char, and 200 keeps scan 0.
    for (const char* name : {"Esc", "Enter", "Tab", "Backspace"}) {
        const KeyCode named = *key_by_name(name);
        if (named.ascii == *ascii) return named;
    }
    if (*ascii >= 32 && *ascii <= 126) return key_for_char(char(*ascii));
    return KeyCode{std::uint8_t(*ascii), 0};
}

KeyScript failed(std::string message, std::string_view token) {
    KeyScript script;
    script.error = "PC_KEYS: " + message + " '" + std::string(token) + "'";
    return script;
}

}  // namespace

KeyScript parse_key_script(std::string_view text, std::int64_t frame_ns) {
    KeyScript script;
    std::int64_t at_ns = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (is_space(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !is_space(text[end])) ++end;
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;

        // A single character is tested first, so a lone + or # is typed and not read as a wait or
        // a code.
        if (token.size() == 1 && token[0] > ' ' && token[0] <= '~') {
            script.keys.push_back({at_ns, key_for_char(token[0])});
        } else if (const auto named = key_by_name(token)) {
            script.keys.push_back({at_ns, *named});
        } else if (token[0] == '#') {
            const auto raw = parse_raw_code(token.substr(1));
            if (!raw) return failed("bad key code", token);
            script.keys.push_back({at_ns, *raw});
        } else if (token[0] == '+') {
            const auto wait = parse_wait(token.substr(1), frame_ns);
            // Waits add up: A +2s B types A at 0 and B at 2,000,000,000 ns.
            if (!wait || __builtin_add_overflow(at_ns, *wait, &at_ns)) return failed("bad wait", token);
        } else {
            return failed("unknown key", token);
        }
    }
    return script;
}

}  // namespace pc
