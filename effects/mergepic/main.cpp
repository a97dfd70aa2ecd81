// mergepic: merges from.cel alone and shows the re-numbered picture until a key.
#include "effects/crossfade/merge.h"

using namespace vgakit;
using namespace crossfade;

namespace {

void SetItUp() {
    RGB Pal1[256] = {}, Pal2[256] = {};
    AllBlack();
    Flip2(Vaddr2, pc::kVideoSegment);  // clears the display
    loadcelpal("from.cel", Pal1);
    LoadCEL("from.cel", Virtual);
    Merge(Pal1, Pal2);  // the second picture is the cleared display, all black
    Flip2(Vaddr2, pc::kVideoSegment);
}

}  // namespace

int main() {
    pc::clrscr();
    SetUpVirtual();
    SetMCGA();
    Init();
    SetItUp();
    ShowPalette(source);
    Flip2(Vaddr2, pc::kVideoSegment);

    pc::getch();
    SetText();
    return 0;
}
