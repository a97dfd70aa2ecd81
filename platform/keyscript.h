// The headless key script (PC_KEYS): whitespace-separated tokens. A key is one
// printable character, a name (see keycodes.h) or a raw code (#27, or #0,72 for an
// extended pair); a wait (+500ms, +2s, +10f for frames) moves the time at which the
// following keys are typed. Keys before any wait are typed ahead at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keycodes.h"

namespace pc {

struct ScriptedKey {
    std::int64_t at_ns = 0;  // emulated time at which the key is typed
    KeyCode key;
};

struct KeyScript {
    std::vector<ScriptedKey> keys;  // in time order
    std::string error;              // empty when the script parsed
};

KeyScript parse_key_script(std::string_view text, std::int64_t frame_ns);

}  // namespace pc
