/*
 * Runs set-up, then the plasma, then returns to text mode.
 */
#include "effects/plasmafx/plasmafx.h"

int main() {
    plasmafx::init();
    plasmafx::play();
    plasmafx::setmode(0x0003);
    return 0;
}
