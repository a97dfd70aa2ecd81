// Sets pixels two ways: through the BIOS write-pixel service and straight into
// display memory, filling the screen with random colours each way.
#include "platform/pc.h"

namespace {

const pc::FarPtr vga = pc::kVideo;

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

void Cls(unsigned char Col) { pc::fill(vga.seg, vga.off, Col, 64000); }

void INTPutpixel(int x, int y, unsigned char Col) {
    pc::Regs r;
    r.ax = std::uint16_t(0x0C00 | Col);
    r.bx = 1;
    r.cx = std::uint16_t(x);
    r.dx = std::uint16_t(y);
    pc::int86(0x10, r);
}

void MEMPutpixel(int x, int y, unsigned char Col) { vga[std::uint16_t(x + y * 320)] = Col; }

// Sets every pixel, column by column, to the low byte of the next random number,
// then waits for a key and clears the screen.
void FillThenClear(void (*Putpixel)(int, int, unsigned char)) {
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 200; ++y) Putpixel(x, y, static_cast<unsigned char>(pc::rand()));
    pc::getch();
    Cls(0);
}

void TestINTPutpixel() { FillThenClear(INTPutpixel); }

void TestMEMPutpixel() { FillThenClear(MEMPutpixel); }

}  // namespace

int main() {
    pc::clrscr();
    pc::print("What will happen is that I will clear the screen twice.  After\n");
    pc::print("each clear screen you will have to hit a key.  I will then fill\n");
    pc::print("the screen twice with randomly colored pixels using 2 different\n");
    pc::print("methods, after each of which you will have to hit a key. I will\n");
    pc::print("then return you to text mode.\n\n");
    pc::print("Hit any key to continue ...\n");
    pc::getch();
    SetMCGA();
    Cls(32);
    pc::getch();
    Cls(90);
    pc::getch();
    TestINTPutpixel();
    TestMEMPutpixel();
    SetText();
    pc::print("             Varnholt\n\n");
    pc::print("Hit any key to exit ...");
    pc::getch();
    return 0;
}
