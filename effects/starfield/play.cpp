// The frame loop: erase and plot the stars right after each retrace start, until Esc.
#include <algorithm>
#include <iterator>

#include "effects/starfield/starfield.h"
#include "vgakit/vgakit.h"

namespace starfield {

namespace {

constexpr int kNoKey = -1;
constexpr int kEsc = 27;
constexpr int kSpace = 32;

// The character code of the next key (int 16h read; 0 for an extended key).
int readkey() {
    pc::Regs r;
    r.ax = 0x0000;
    pc::int86(0x16, r);
    return r.al();
}

}  // namespace

void Play() {
    Calcstars();
    Drawstars();
    int ch = kNoKey;
    do {
        if (pc::kbhit()) ch = readkey();
        std::copy(std::begin(Clear[0]), std::end(Clear[0]), Clear[1]);
        Calcstars();
        vgakit::WaitRetrace();
        Clearstars();
        Drawstars();
        Movestars(ch == kSpace ? 0 : 1);
    } while (ch != kEsc);
}

}  // namespace starfield
