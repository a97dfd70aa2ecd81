// Keys of the SDL window as BIOS key codes, and the PC's typematic repeat.
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>

#include "platform/keycodes.h"

namespace pc {

// The BIOS code of a key pressed with these modifiers (US layout for shifted symbols, as
// a PC without a keyboard driver), or none for keys the BIOS gives no code for here
// (modifiers alone, keys held with Ctrl, Alt or the GUI key).
std::optional<KeyCode> bios_key_for(SDL_Keycode sym, std::uint16_t mod);

// Repeats the key pressed last while it is held: after a delay, then at a steady rate.
class Typematic {
public:
    static constexpr std::int64_t kDelayNs = 500'000'000;
    static constexpr std::int64_t kPeriodNs = 91'743'119;  // 10.9 a second

    // A key (any number naming the physical key) went down and gave code.
    void press(int physical, KeyCode code, std::int64_t now_ns);
    // A key went up; the repeat stops when it is the one repeating.
    void release(int physical);
    // Stops any repeat (the window lost the keyboard).
    void stop() { active_ = false; }
    // The repeat due by now, if any. Repeats missed by a late call are dropped.
    std::optional<KeyCode> due(std::int64_t now_ns);
    // When the next repeat is due, if a key repeats.
    std::optional<std::int64_t> next_ns() const {
        return active_ ? std::optional<std::int64_t>(next_ns_) : std::nullopt;
    }

private:
    bool active_ = false;
    int physical_ = 0;
    KeyCode code_;
    std::int64_t next_ns_ = 0;
};

}  // namespace pc
