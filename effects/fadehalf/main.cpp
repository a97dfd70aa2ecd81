// fadehalf: fades to.cel in from black and out again until a key, then part of a fade,
// and ends on a second key.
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
    Merge(Pal1, Pal2);  // the first picture is the empty Virtual, all black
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
    do {
        Crossfade(std::int16_t(dir), 3, 63, delay1);
        dir = 1 - dir;
    } while (!pc::kbhit());
    pc::getch();
    Crossfade(std::int16_t(dir), 3, 20, delay1);
    pc::getch();
    SetText();
    return 0;
}
