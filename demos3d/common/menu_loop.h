// A key menu: polls the console and runs the handler of each listed key it reads, until
// the key it holds is Esc.
#pragma once

#include <cstdint>
#include <span>

namespace demos3d {

inline constexpr std::int16_t kEsc = 27;

struct MenuKey {
    char key;
    void (*handler)();
};

// ch is the key the loop starts from: 0 (no key read) for a menu of its own, the Esc
// that ended a spin for a handler's nested menu, which then returns at once unless a
// key is already waiting.
void RunMenu(std::span<const MenuKey> keys, std::int16_t ch = 0);

}  // namespace demos3d
