// fadeswap: merges from.cel and to.cel and fades back and forth between them until a key.
#include "effects/crossfade/fade.h"

using namespace vgakit;
using namespace crossfade;

namespace {

void WaitMilliseconds(std::int16_t del) { pc::delay(unsigned(del)); }

void SetItUp() {
    RGB Pal1[256] = {}, Pal2[256] = {};
    AllBlack();
    LoadCEL("to.cel", Virtual2);
    loadcelpal("to.cel", Pal2);
    LoadCEL("from.cel", Virtual);
    loadcelpal("from.cel", Pal1);
    Flip2(Vaddr2, pc::kVideoSegment);  // the second picture, for the merge to read
    Merge(Pal1, Pal2);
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

    dir = 1;
    while (!pc::kbhit()) {
        Crossfade(std::int16_t(dir), 10, 63, WaitMilliseconds);
        dir = 1 - dir;
        Crossfade(std::int16_t(dir), 10, 63, WaitMilliseconds);
    }
    SetText();  // the key stays unread
    return 0;
}
