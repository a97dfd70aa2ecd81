#include "effects/blockshift/blockshift.h"
#include "vgakit/vgakit.h"

int main() {
    vgakit::VirtPtr = vgakit::Virtual;
    vgakit::Vaddr = vgakit::VirtPtr.seg;
    const std::int16_t incr = 1;

    vgakit::SetMCGA();
    vgakit::Cls(0, vgakit::Vaddr);
    blockshift::BlockMove(incr);

    // The keyboard is tested only after a whole pattern pair.
    int c;
    do {
        blockshift::PatternDraw();
        c = blockshift::keytest();
    } while (c == 0);
    pc::getch();

    vgakit::SetText();
    return 0;
}
