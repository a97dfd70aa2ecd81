/*
 * Plays the ring animation in graphics mode, then returns to text mode.
 */
#include "effects/ringtrail/ringtrail.h"

int main() {
    vgakit::SetMCGA();
    ringtrail::play();
    vgakit::SetText();
    return 0;
}
