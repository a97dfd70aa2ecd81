// Takes a virtual screen from the far heap, draws colour bars on the display,
// waits for a key and gives the screen back.
#include "platform/pc.h"

namespace {

const pc::FarPtr vga = pc::kVideo;
pc::FarPtr vaddr;

void SetMCGA() {
    pc::Regs r;
    r.ax = 0x0013;
    pc::int86(0x10, r);
}

void SetText() {
    pc::Regs r;
    r.ax = 0x0003;
    pc::int86(0x10, r);
}

void SetUpVirtual() {
    vaddr = pc::farcalloc(64000);
    if (vaddr.is_null()) {
        SetText();
        pc::print("Not enough memory available, exiting program...");
        pc::exit(1);
    }
}

void ShutDown() {
    pc::farfree(vaddr);
    vaddr = pc::FarPtr{};
}

void Cls(unsigned char Col, pc::FarPtr Where) { pc::fill(Where.seg, Where.off, Col, 64000); }

void Putpixel(int x, int y, unsigned char Col, pc::FarPtr Where) {
    Where[std::uint16_t(x + y * 320)] = Col;
}

void PatternDraw1() {
    for (int x = 1; x <= 255; ++x)
        for (int y = 1; y <= 198; ++y) Putpixel(x, y, static_cast<unsigned char>(x), vga);
    pc::getch();
}

}  // namespace

int main() {
    pc::clrscr();
    SetMCGA();
    SetUpVirtual();
    Cls(0, vaddr);
    PatternDraw1();
    SetText();
    ShutDown();
    pc::clrscr();
    return 0;
}
