// panlogo: the tiled logo in the unchained layout, panned by the display start address.
#include "GFX2/GFX2.h"
#include "animation/panlogo/panlogo.h"
#include "platform/pc.h"

int main() {
    pc::clrscr();
    panlogo::InitChain4();
    panlogo::Play();
    GFX2::SetText();
    return 0;
}
