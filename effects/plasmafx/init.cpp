// Start-up: the two questions, the block mode, the tables and the pattern file.
#include <cstring>

#include "effects/plasmafx/plasmafx.h"
#include "vgakit/vgakit.h"

namespace plasmafx {

namespace {

constexpr std::uint16_t kSequencer = 0x3C4;
constexpr std::uint16_t kCrtc = 0x3D4;

// Prints the question and waits for y or n; other keys are ignored.
int askyesno(const char* question) {
    pc::print(question);
    for (;;) {
        const int key = pc::getch();
        if (key == 'y' || key == 'Y') {
            pc::print("Yeah!\n");
            return 1;
        }
        if (key == 'n' || key == 'N') {
            pc::print("Nah\n");
            return 0;
        }
    }
}

void loadbkg() {
    std::memset(bkg, 0, sizeof bkg);
    pc::FileHandle file = pc::open_read("bkg.dat", pc::OpenMode::text);
    if (!file) {
        vgakit::SetText();
        pc::print("Error opening file bkg.dat\n");
        pc::exit(1);
    }
    readbkg(*file);
}

}  // namespace

void setmode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

void blockmode() {
    pc::disable_interrupts();
    pc::outpw(kSequencer, 0x0604);  // memory mode: chain-4 off
    pc::outpw(kSequencer, 0x0F02);  // map mask: all four planes
    pc::outpw(kCrtc, 0x0014);       // underline location: no double-word addressing
    pc::outpw(kCrtc, 0xE317);       // mode control: byte addressing
    pc::outp(kCrtc, 0x09);          // maximum scan line: 8 scan lines a row
    const std::uint8_t maxscan = pc::inp(kCrtc + 1);
    pc::outp(kCrtc + 1, std::uint8_t((maxscan & 0xE0) | 7));
    pc::enable_interrupts();
}

void init() {
    effect = askyesno("Do you want the Psychadelic effect?: ");
    background = askyesno("Do you want the background?: ");
    pc::print("Hit any key to continue: ");
    pc::getch();

    setmode(0x0013);
    blockmode();

    std::memset(bob2, 0, sizeof bob2);
    vgakit::SetAllPal(reinterpret_cast<const std::uint8_t*>(bob2));

    makeruns();
    makebasepalette();
    makecostbl();
    loadbkg();
}

}  // namespace plasmafx
