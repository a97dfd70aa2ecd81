/*
 * Translates SDL key symbols and modifiers into BIOS key codes, and times the repeats of a held
 * key. bios_key_for tries named keys first, then the keypad, then printable characters. Typematic
 * has no clock of its own: the caller passes the time in and polls due for repeats.
 */
#include "platform/window_keys.h"

#include <string_view>

namespace pc {

namespace {

char shifted_us(char c) {
    if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
    // The two strings pair up by position, so they must keep the same length and order: '2' is at
    // index 1 and gives '@'.
    constexpr std::string_view plain = "1234567890-=[]\\;',./`";
    constexpr std::string_view shift = "!@#$%^&*()_+{}|:\"<>?~";
    std::size_t i = plain.find(c);
    return i == std::string_view::npos ? c : shift[i];
}

// The result is dereferenced unchecked, so name must be one that key_by_name knows.
KeyCode named(std::string_view name) { return *key_by_name(name); }

// Keypad keys: the digit with Num Lock on, else the navigation key of the same scan code.
std::optional<KeyCode> keypad_key(SDL_Keycode sym, bool num_lock) {
    struct Pad { SDL_Keycode sym; char ch; std::uint8_t scan; };
    static constexpr Pad pads[] = {
        {SDLK_KP_7, '7', 71}, {SDLK_KP_8, '8', 72}, {SDLK_KP_9, '9', 73},
        {SDLK_KP_4, '4', 75}, {SDLK_KP_5, '5', 76}, {SDLK_KP_6, '6', 77},
        {SDLK_KP_1, '1', 79}, {SDLK_KP_2, '2', 80}, {SDLK_KP_3, '3', 81},
        {SDLK_KP_0, '0', 82}, {SDLK_KP_PERIOD, '.', 83},
    };
    for (const Pad& p : pads) {
        if (p.sym != sym) continue;
        if (num_lock) return KeyCode{std::uint8_t(p.ch), p.scan};
        // The 5 key has no navigation meaning, so without Num Lock it gives nothing.
        if (p.sym == SDLK_KP_5) return std::nullopt;
        // Character 0 marks a key known by its scan code alone.
        return KeyCode{0, p.scan};
    }
    switch (sym) {
    case SDLK_KP_PLUS: return KeyCode{'+', 0x4E};
    case SDLK_KP_MINUS: return KeyCode{'-', 0x4A};
    case SDLK_KP_MULTIPLY: return KeyCode{'*', 0x37};
    case SDLK_KP_DIVIDE: return KeyCode{'/', 0x35};
    case SDLK_KP_ENTER: return named("Enter");
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<KeyCode> bios_key_for(SDL_Keycode sym, std::uint16_t mod) {
    if (mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
    switch (sym) {
    case SDLK_RETURN: return named("Enter");
    case SDLK_ESCAPE: return named("Esc");
    case SDLK_BACKSPACE: return named("Backspace");
    case SDLK_TAB: return named("Tab");
    case SDLK_SPACE: return named("Space");
    case SDLK_UP: return named("Up");
    case SDLK_DOWN: return named("Down");
    case SDLK_LEFT: return named("Left");
    case SDLK_RIGHT: return named("Right");
    case SDLK_HOME: return named("Home");
    case SDLK_END: return named("End");
    case SDLK_PAGEUP: return named("PgUp");
    case SDLK_PAGEDOWN: return named("PgDn");
    case SDLK_INSERT: return named("Ins");
    case SDLK_DELETE: return named("Del");
    case SDLK_F1: return named("F1");
    case SDLK_F2: return named("F2");
    case SDLK_F3: return named("F3");
    case SDLK_F4: return named("F4");
    case SDLK_F5: return named("F5");
    case SDLK_F6: return named("F6");
    case SDLK_F7: return named("F7");
    case SDLK_F8: return named("F8");
    case SDLK_F9: return named("F9");
    case SDLK_F10: return named("F10");
    default: break;
    }
    // SDL's keypad symbols lie far above '~', so they must be handled before the range check below
    // rejects them.
    if (std::optional<KeyCode> pad = keypad_key(sym, (mod & KMOD_NUM) != 0)) return pad;
    if (sym <= ' ' || sym > '~') return std::nullopt;
    char c = char(sym);
    bool shift = (mod & KMOD_SHIFT) != 0;
    bool caps = (mod & KMOD_CAPS) != 0 && c >= 'a' && c <= 'z';
    // Caps Lock counts for letters only and cancels Shift: with both on, 'a' stays 'a' but '1'
    // still becomes '!'.
    if (shift != caps) c = shifted_us(c);
    return key_for_char(c);
}

void Typematic::press(int physical, KeyCode code, std::int64_t now_ns) {
    // A new press replaces the key that was repeating and starts the delay afresh.
    active_ = true;
    physical_ = physical;
    code_ = code;
    next_ns_ = now_ns + kDelayNs;
}

void Typematic::release(int physical) {
    // Releasing an older key leaves the newer one repeating.
    if (physical == physical_) active_ = false;
}

std::optional<KeyCode> Typematic::due(std::int64_t now_ns) {
    if (!active_ || now_ns < next_ns_) return std::nullopt;
    next_ns_ += kPeriodNs;
    // Counting from the previous due time keeps the rate steady under small delays. For a repeat
    // due at 500 ms, a call at 520 sets the next to about 592; a call at 700 finds that already
    // past and sets about 792, so one call never yields a burst.
    if (next_ns_ <= now_ns) next_ns_ = now_ns + kPeriodNs;
    return code_;
}

}  // namespace pc
