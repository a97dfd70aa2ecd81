/*
 * Asks the BIOS keyboard service for a waiting key without taking it.
 */
#include "effects/blockshift/blockshift.h"
#include "platform/pc.h"

namespace blockshift {

int keytest() {
    pc::Regs r;
    r.ax = 0x0100;
    pc::int86(0x16, r);
    return r.zero_flag ? 0 : 1;
}

}  // namespace blockshift
