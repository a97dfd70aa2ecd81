// The heap screen of the 3D programs on GFX2.
#pragma once

#include "platform/memory.h"

namespace demos3d {

// Takes the screen into Virscr and engine3d::Vaddr. Without memory: text mode, the
// message, exit code 1.
void SetUpVirtualOrExit(pc::FarPtr& Virscr);

}  // namespace demos3d
