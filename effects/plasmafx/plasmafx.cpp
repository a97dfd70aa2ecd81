// plasmafx's parts: the palette runs, the pattern file, the cosine table, start-up with
// its two questions and the block mode, the plasma frame and its drift, the two palette
// motions, and the fade-in, plasma and fade-out.
#include <cmath>
#include <cstring>

#include "effects/plasmafx/plasmafx.h"
#include "vgakit/vgakit.h"

namespace plasmafx {

RGBType biiiigpallette[kLongPalette];
RGBType bob[256];
RGBType bob2[256];
int start = 0;
int effect = 0;
int background = 0;
std::uint8_t costbl[256];
std::uint8_t bkg[kRows][kColumns];
std::uint8_t mov1 = 0, mov2 = 0, mov3 = 0, mov4 = 0;

// --- Palette runs

std::uint8_t runlevel(std::int16_t mode, int i) {
    switch (mode) {
    case 1: return std::uint8_t(i < 128 ? 63 - i / 4 : i / 4);
    case 2: return std::uint8_t(i < 128 ? i / 4 : 63 - i / 4);
    default: return 0;
    }
}

void makerun(std::int16_t r, std::int16_t g, std::int16_t b) {
    for (int i = 0; i < 256; ++i)
        biiiigpallette[start + i] = RGBType{runlevel(r, i), runlevel(g, i), runlevel(b, i)};
    start += 256;
}

void makeruns() {
    start = 0;
    for (int run = 0; run < kRuns; ++run)
        makerun(std::int16_t(run / 9), std::int16_t(run / 3 % 3), std::int16_t(run % 3));
    start = 0;
}

void makebasepalette() {
    if (effect == 1) {
        std::memcpy(bob, biiiigpallette, sizeof bob);
        return;
    }
    for (int i = 0; i < 256; ++i) bob[i] = RGBType{runlevel(1, i), 0, runlevel(2, i)};
}

// --- Background pattern: one line a row of blocks. A short line leaves the rest of its
// row empty, the rest of a long line is skipped, rows past the end stay empty.

void readbkg(pc::File& file) {
    for (auto& row : bkg) {
        int column = 0;
        int c;
        while ((c = pc::fgetc(file)) != EOF && c != '\n') {
            if (column < kColumns && c != '0') row[column] = std::uint8_t(c - 28);
            ++column;
        }
        if (c == EOF) return;
    }
}

// --- Cosine table

void makecostbl() {
    for (int i = 0; i < 256; ++i) {
        const std::int32_t degrees = std::int32_t(i) * 510 / 360;  // 0..361
        const float product = float(std::cos(double(vgakit::rad(float(degrees)))) * 31.0);
        costbl[i] = std::uint8_t(vgakit::round(product) + 32);
    }
}

// --- Start-up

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

// --- The plasma

void drawplasma() {
    std::uint16_t where = 0;
    std::uint8_t tmov3 = mov3, tmov4 = mov4;
    const bool patterned = background == 1;
    for (int y = 0; y < kRows; ++y) {
        std::uint8_t tmov1 = mov1, tmov2 = mov2;
        // The row's share of every block's sum, the same for the whole row.
        const std::uint8_t row = std::uint8_t(costbl[tmov3] + costbl[tmov4] + costbl[y]);
        for (int x = 0; x < kColumns; ++x) {
            std::uint8_t col = std::uint8_t(costbl[tmov1] + costbl[tmov2] + row + costbl[x]);
            if (patterned) col = std::uint8_t(col + bkg[y][x]);
            pc::poke(pc::kVideoSegment, where++, col);
            tmov1 = std::uint8_t(tmov1 + 4);
            tmov2 = std::uint8_t(tmov2 + 3);
        }
        tmov3 = std::uint8_t(tmov3 + 4);
        tmov4 = std::uint8_t(tmov4 + 5);
    }
}

namespace {

// 0 .. n - 1 from the run-time generator.
int randombelow(int n) { return int(std::int32_t(pc::rand()) * n / 32768); }

}  // namespace

void moveplasma() {
    mov1 = std::uint8_t(mov1 - 4);
    mov3 = std::uint8_t(mov3 + 4);
    mov1 = std::uint8_t(mov1 + randombelow(2));
    mov2 = std::uint8_t(mov2 - randombelow(3));
    mov3 = std::uint8_t(mov3 + randombelow(2));
    mov4 = std::uint8_t(mov4 - randombelow(3));
}

// --- Palette motions

namespace {

// Entries 1..255 move down one place; entry 255 takes the old entry 0, or with the
// psychedelic effect the next entry of the long palette.
void moveon(RGBType (&pal)[256]) {
    const RGBType first = pal[0];
    std::memmove(pal, pal + 1, 255 * sizeof(RGBType));
    pal[255] = effect == 1 ? biiiigpallette[start] : first;
    start = (start + 1) % kLongPalette;
}

void show(const RGBType (&pal)[256]) { vgakit::SetAllPal(reinterpret_cast<const std::uint8_t*>(pal)); }

}  // namespace

void fadeupone(std::int16_t stage) {
    moveon(bob);
    for (int i = 0; i < 256; ++i)
        bob2[i] = RGBType{std::uint8_t(bob[i].r * stage / 64), std::uint8_t(bob[i].g * stage / 64),
                          std::uint8_t(bob[i].b * stage / 64)};
    show(bob2);
}

void shiftpalette() {
    moveon(bob2);
    show(bob2);
}

// --- Fade-in, the plasma until a key, fade-out

void play() {
    start = 256;
    for (std::int16_t stage = 1; stage <= 64; ++stage) {
        fadeupone(stage);
        drawplasma();
        moveplasma();
    }
    do {
        shiftpalette();
        drawplasma();
        moveplasma();
    } while (!pc::kbhit());
    pc::getch();

    std::memcpy(bob, bob2, sizeof bob);
    for (int i = 1; i <= 64; ++i) {
        fadeupone(std::int16_t(64 - i));
        drawplasma();
        moveplasma();
    }
}

}  // namespace plasmafx
