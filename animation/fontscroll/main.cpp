// Scrolls a message through a 16-row band across the middle of the screen, one
// column per retrace, in a 16x16 colour font read from MOSSBANK.FNT.
#include "animation/fontscroll/files.h"
#include "animation/fontscroll/font.h"
#include "animation/fontscroll/primitives.h"

using namespace fontscroll;

namespace {

constexpr int Location = 100;  // top row of the band
pc::FarPtr Font;

void Setup() {
    Font = pc::farcalloc(kFontBytes);
    if (Font.is_null()) {
        SetText();
        pc::print("Not enough memory available, exiting program...");
        pc::exit(1);
    }
    if (pc::FileHandle FontFile = Exist("MOSSBANK.FNT")) {
        LoadFont(*FontFile, Font);
        pc::print("MossBank.FNT found in current directory. Using.\n");
    } else {
        pc::print("MossBank.FNT from KALIGRO not found in current directory.\n");
        for (int g = 0; g < NumLetters; ++g)
            for (int c = 0; c < XSize; ++c)
                for (int r = 0; r < YSize; ++r) Font[GlyphOffset(g, c, r)] = static_cast<std::uint8_t>(c);
    }
    const pc::FileHandle PalFile = Exist("PALLETTE.COL");
    pc::print(PalFile ? "Pallette.COL found in current directory. Using.\n"
                      : "Pallette.COL from KALIGRO not found in current directory.\n");
    SetMCGA();
    if (PalFile) LoadPal(*PalFile);
}

// Byte [c][r] of glyph g; a character the font lacks is blank.
unsigned char GlyphByte(int g, int c, int r) {
    return g >= 0 && g < NumLetters ? Font[GlyphOffset(g, c, r)] : 0;
}

// Moves pixels 1 .. 319 of each band row one place left.
void ShiftBand() {
    for (int row = Location; row < Location + YSize; ++row) {
        const std::uint16_t start = std::uint16_t(vga.off + row * 320);
        pc::copy(vga.seg, std::uint16_t(start + 1), vga.seg, start, 319);
    }
}

void ScrollMsg(const char* Msg, int SizeMsg) {
    for (int i = 0; i < SizeMsg; ++i) {
        const int g = static_cast<unsigned char>(Msg[i]) - FirstCode;
        for (int c = 0; c < XSize; ++c) {
            WaitRetrace();
            ShiftBand();
            for (int r = 0; r < YSize; ++r) Putpixel(319, Location + r, GlyphByte(g, c, r), vga);
        }
        WaitRetrace();
        ShiftBand();
        for (int r = 0; r < YSize; ++r) Putpixel(319, Location + r, 0, vga);
    }
}

}  // namespace

int main() {
    pc::clrscr();
    Setup();
    do {
        ScrollMsg("TAVERIN RULZ!      ", 19);
    } while (!pc::kbhit());
    pc::getch();
    SetText();
    pc::farfree(Font);
    pc::print("Hit any key to exit ...");
    pc::getch();
    return 0;
}
