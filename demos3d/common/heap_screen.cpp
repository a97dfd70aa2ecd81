/*
 * Allocates the off-screen buffer the handlers draw on; a null Virscr afterwards means failure and
 * ends the program before any drawing.
 */
#include "demos3d/common/heap_screen.h"

#include "GFX2/GFX2.h"
#include "engine3d/vaddr.h"
#include "platform/pc.h"

namespace demos3d {

void SetUpVirtualOrExit(pc::FarPtr& Virscr) {
    GFX2::SetUpVirtual(Virscr, engine3d::Vaddr);
    if (Virscr.is_null()) {
        GFX2::SetText();
        pc::print("Insufficient memory for virtual screens, exiting...\n");
        pc::exit(1);
    }
}

}  // namespace demos3d
