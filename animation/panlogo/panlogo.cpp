// panlogo's parts: the unchained layout and its display start, the logo from its run
// lengths, and the palette, tiles and panning.
#include "GFX2/GFX2.h"
#include "animation/panlogo/logo_runs.h"
#include "animation/panlogo/panlogo.h"
#include "platform/pc.h"

namespace panlogo {

// --- The unchained layout: four planes addressed apart, lines of SIZE * 2 bytes a
// plane, and a movable display start.

namespace {

constexpr std::uint16_t kSequencer = 0x3C4;
constexpr std::uint16_t kGraphics = 0x3CE;
constexpr std::uint16_t kCrtc = 0x3D4;

void set_register(std::uint16_t index_port, std::uint8_t index, std::uint8_t value) {
    pc::outp(index_port, index);
    pc::outp(std::uint16_t(index_port + 1), value);
}

// Read-modify-write of one indexed register.
void change_bits(std::uint16_t index_port, std::uint8_t index, std::uint8_t clear, std::uint8_t set) {
    pc::outp(index_port, index);
    const std::uint8_t value = pc::inp(std::uint16_t(index_port + 1));
    pc::outp(std::uint16_t(index_port + 1), std::uint8_t((value & ~clear) | set));
}

}  // namespace

void InitChain4() {
    GFX2::SetMCGA();
    change_bits(kSequencer, 0x04, 0x08, 0x04);  // chain 4 off, odd/even addressing off
    change_bits(kGraphics, 0x05, 0x10, 0x00);   // host odd/even off
    change_bits(kGraphics, 0x06, 0x02, 0x00);   // chain odd/even off
    set_register(kSequencer, 0x02, 0x0F);       // all four planes
    pc::fill_words(pc::kVideoSegment, 0, 0, 32768);
    change_bits(kCrtc, 0x14, 0x40, 0x00);  // double-word addressing off
    change_bits(kCrtc, 0x17, 0x00, 0x40);  // byte addressing
    set_register(kCrtc, 0x13, SIZE);
}

void C4PutPixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col) {
    set_register(kSequencer, 0x02, std::uint8_t(1u << (X & 3)));
    pc::poke(pc::kVideoSegment, std::uint16_t(Y * SIZE * 2 + X / 4), Col);
}

void MoveTo(std::uint16_t X, std::uint16_t Y) {
    const std::uint16_t O = std::uint16_t(Y * SIZE * 2 + X);
    set_register(kCrtc, 0x0C, std::uint8_t(O >> 8));
    set_register(kCrtc, 0x0D, std::uint8_t(O));
}

// --- The logo from its run lengths

void Putpic(std::int16_t x, std::int16_t y) {
    unsigned p = 1;
    bool on = false;  // the first run is an off run
    for (unsigned char n : BIT) {
        for (unsigned k = 0; k < n; ++k, ++p) {
            if (on)
                C4PutPixel(std::uint16_t(x + 155 - p % 155), std::uint16_t(y + p / 155),
                           std::uint8_t(p / 155));
        }
        on = !on;
    }
}

// --- The palette ramp, the 24 tiles, and the panning of the display window

namespace {
constexpr int kEsc = 27;
}  // namespace

void Play() {
    GFX2::Pal PicPal[64];
    // Colour i is (i, 0, 62 - i): blue at the top row of the logo to red at the bottom.
    for (std::uint8_t i = 1; i <= 62; ++i) {
        PicPal[i].PalSet(i, 0, std::uint8_t(62 - i));
        PicPal[i].PalPut(i);
    }
    MoveTo(0, 0);
    for (std::int16_t i = 0; i < 4; ++i)
        for (std::int16_t j = 0; j < 6; ++j) Putpic(std::int16_t(i * 160), std::int16_t(j * 66));
    pc::getch();

    std::int16_t xpos = std::int16_t(pc::rand() % 78 + 1);
    std::int16_t ypos = std::int16_t(pc::rand() % 198 + 1);
    std::int16_t xdir = 1, ydir = 1;
    int ch = 1;
    do {
        if (pc::kbhit()) ch = pc::getch();
        MoveTo(std::uint16_t(xpos), std::uint16_t(ypos));
        pc::delay(20);
        xpos = std::int16_t(xpos + xdir);
        ypos = std::int16_t(ypos + ydir);
        if (xpos > 79 || xpos < 1) xdir = std::int16_t(-xdir);
        if (ypos > 199 || ypos < 1) ydir = std::int16_t(-ydir);
        if (ch == 0) ch = pc::getch();  // the second code of an extended key
    } while (ch != kEsc);
}

}  // namespace panlogo
