// Fade-in, the plasma until a key, fade-out.
#include <cstring>

#include "effects/plasmafx/plasmafx.h"

namespace plasmafx {

void play() {
    // With the effect on, bob already holds the first run, so the second comes next.
    start = 256;
    for (std::int16_t stage = 1; stage <= 64; ++stage) {
        fadeupone(stage);
        drawplasma();
        moveplasma();
    }
    do {
        shiftpalette();
        drawplasma();
        moveplasma();
    } while (!pc::kbhit());
    pc::getch();

    // The fade-out scales bob, which has stood still since the fade-in ended.
    std::memcpy(bob, bob2, sizeof bob);
    for (int i = 1; i <= 64; ++i) {
        fadeupone(std::int16_t(64 - i));
        drawplasma();
        moveplasma();
    }
}

}  // namespace plasmafx
