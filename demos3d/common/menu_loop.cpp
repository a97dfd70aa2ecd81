/*
 * Runs the matching handler inside the polling loop; keys a handler reads for itself never reach
 * ch, so they leave this menu running.
 */
#include "demos3d/common/menu_loop.h"

#include "platform/pc.h"

namespace demos3d {

void RunMenu(std::span<const MenuKey> keys, std::int16_t ch) {
    do {
        if (pc::kbhit()) {
            ch = std::int16_t(pc::getch());
            for (const MenuKey& entry : keys) {
                if (entry.key == ch) {
                    entry.handler();
                    break;
                }
            }
        }
    } while (ch != kEsc);
}

}  // namespace demos3d
