#include "effects/ringtrail/ringtrail.h"

namespace ringtrail {

namespace {

// BIOS keyboard test: true when a key is waiting.
bool keywaiting() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return !r.zero_flag;
}

}  // namespace

void play() {
    ringx = 100;
    ringy = 100;
    ringcol = 1;
    makepal();

    // One frame a retrace: rotatepal waits for it.
    while (!keywaiting()) {
        drawring();
        vgakit::rotatepal(ringpal, 1, kColours);
        movering();
    }

    vgakit::FadeDown();
    pc::getch();  // the key that ended the loop
}

}  // namespace ringtrail
