// fadeloop: merges from.cel and to.cel and fades between them, one way and back, until a
// key; one more fade follows.
#include "effects/crossfade/fade.h"

using namespace vgakit;
using namespace crossfade;

namespace {

void SetItUp() {
    RGB Pal1[256] = {}, Pal2[256] = {};
    AllBlack();
    Flip2(Vaddr2, pc::kVideoSegment);  // clears the display
    loadcelpal("to.cel", Pal2);
    LoadCEL("to.cel", Virtual2);
    Flip2(Vaddr2, pc::kVideoSegment);
    loadcelpal("from.cel", Pal1);
    LoadCEL("from.cel", Virtual);
    Merge(Pal1, Pal2);
    Flip();  // Virtual2, the merged picture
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

    dir = 1;
    do {
        Crossfade(std::int16_t(dir), 2, 63, delay1);
        dir = 1 - dir;
    } while (!pc::kbhit());
    Crossfade(std::int16_t(dir), 2, 63, delay1);
    SetText();  // the key stays unread
    return 0;
}
