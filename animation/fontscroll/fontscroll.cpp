// fontscroll's parts: its primitives, its files, the set-up and the scroll.
#include "animation/fontscroll/fontscroll.h"

namespace fontscroll {

// Setup fills the glyph store and the DAC, and ScrollMsg then reads the store for each column it
// shows. No off-screen page is used: ShiftBand moves the band inside video memory, and Putpixel
// fills the column at the right edge. Setup has to run first, because LoadFont and GlyphByte use
// Font without a null test.
pc::FarPtr Font;

// --- Primitives

namespace {

void SetMode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { SetMode(0x0013); }

void SetText() { SetMode(0x0003); }

void WaitRetrace() {
    // The first loop lets a retrace already under way end, so the second returns at the start of a
    // fresh one and two quick calls cannot share a retrace.
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

void Pal(unsigned char ColorNo, unsigned char R, unsigned char G, unsigned char B) {
    pc::outp(0x3C8, ColorNo);
    pc::outp(0x3C9, R);
    pc::outp(0x3C9, G);
    pc::outp(0x3C9, B);
}

void Putpixel(int x, int y, unsigned char Col, pc::FarPtr Where) {
    Where[std::uint16_t(x + y * 320)] = Col;
}

// --- Files

namespace {
using DACType = unsigned char[256][3];
}  // namespace

pc::FileHandle Exist(const char* FileName) { return pc::open_read(FileName, pc::OpenMode::binary); }

void LoadFont(pc::File& file) {
    for (std::uint32_t i = 0; i < kFontBytes; ++i) {
        const int byte = pc::fgetc(file);
        if (byte == EOF) return;
        Font[i] = static_cast<std::uint8_t>(byte);
    }
}

void LoadPal(pc::File& file) {
    DACType dac{};
    pc::fread(dac, 1, sizeof dac, file);
    for (int i = 0; i < 256; ++i) Pal(static_cast<unsigned char>(i), dac[i][0], dac[i][1], dac[i][2]);
}

// --- Set-up and scroll

namespace {

constexpr int Location = 100;  // top row of the band

// Byte [c][r] of glyph g; a character the font lacks is blank.
unsigned char GlyphByte(int g, int c, int r) {
    // Lower case falls outside the font: 'a' gives 97 - 32 = 65, past the last glyph, 61. Codes
    // below 32 make g negative.
    return g >= 0 && g < NumLetters ? Font[GlyphOffset(g, c, r)] : 0;
}

// Moves pixels 1 .. 319 of each band row one place left.
void ShiftBand() {
    for (int row = Location; row < Location + YSize; ++row) {
        const std::uint16_t start = std::uint16_t(vga.off + row * 320);
        // Source and target overlap by 318 bytes, so low addresses must be copied first. Column
        // 319 keeps its old pixel until ScrollMsg overwrites it.
        pc::copy(vga.seg, std::uint16_t(start + 1), vga.seg, start, 319);
    }
}

}  // namespace

void Setup() {
    Font = pc::farcalloc(kFontBytes);
    if (Font.is_null()) {
        SetText();
        pc::print("Not enough memory available, exiting program...");
        pc::exit(1);
    }
    if (pc::FileHandle FontFile = Exist("MOSSBANK.FNT")) {
        LoadFont(*FontFile);
        pc::print("MossBank.FNT found in current directory. Using.\n");
    } else {
        pc::print("MossBank.FNT from KALIGRO not found in current directory.\n");
        for (int g = 0; g < NumLetters; ++g)
            for (int c = 0; c < XSize; ++c)
                for (int r = 0; r < YSize; ++r) Font[GlyphOffset(g, c, r)] = static_cast<std::uint8_t>(c);
    }
    // Opened before the mode switch so that the message appears in text mode; the colours are
    // loaded after it, since setting a mode reloads the DAC.
    const pc::FileHandle PalFile = Exist("PALLETTE.COL");
    pc::print(PalFile ? "Pallette.COL found in current directory. Using.\n"
                      : "Pallette.COL from KALIGRO not found in current directory.\n");
    SetMCGA();
    if (PalFile) LoadPal(*PalFile);
}

void ScrollMsg(const char* Msg, int SizeMsg) {
    for (int i = 0; i < SizeMsg; ++i) {
        const int g = static_cast<unsigned char>(Msg[i]) - FirstCode;
        for (int c = 0; c < XSize; ++c) {
            WaitRetrace();
            ShiftBand();
            for (int r = 0; r < YSize; ++r) Putpixel(319, Location + r, GlyphByte(g, c, r), vga);
        }
        // A blank 17th column parts the letters: 19 characters take 19 * 17 = 323 retraces.
        WaitRetrace();
        ShiftBand();
        for (int r = 0; r < YSize; ++r) Putpixel(319, Location + r, 0, vga);
    }
}

}  // namespace fontscroll
