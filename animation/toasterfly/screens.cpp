// The two heap screens, the restoring of a sprite's block and the drawing of a sprite.
#include "animation/toasterfly/frames.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

namespace toasterfly {

// The pointers are kept for freeing, while drawing and copying go by the segments in Vaddr1 and
// Vaddr2.
pc::FarPtr Virscr1, Virscr2;
std::uint16_t Vaddr1, Vaddr2;

namespace {
constexpr std::uint32_t kScreenBytes = 64000;

std::uint16_t offset(unsigned x, unsigned y) { return std::uint16_t(y * 320 + x); }
}  // namespace

void SetUpVirtual() {
    Virscr1 = pc::farcalloc(kScreenBytes);
    Virscr2 = pc::farcalloc(kScreenBytes);
    if (Virscr1.is_null() || Virscr2.is_null()) {
        SetText();
        pc::print("Insufficient memory for virtual screens, exiting...");
        // One allocation may have succeeded although the other failed, so each is checked before
        // it is freed.
        if (!Virscr1.is_null()) pc::farfree(Virscr1);
        if (!Virscr2.is_null()) pc::farfree(Virscr2);
        pc::exit(1);
    }
    // Only the segment is kept, so the screen is taken to begin at offset 0, as Flip and Putpixel
    // address it.
    Vaddr1 = Virscr1.seg;
    Vaddr2 = Virscr2.seg;
}

void ShutDown() {
    pc::farfree(Virscr1);
    pc::farfree(Virscr2);
}

void ScreenTrans(std::uint16_t x, std::uint16_t y) {
    for (unsigned row = 0; row < ICONH; ++row) {
        // One offset serves both pages, so the background returns to the place it was copied from.
        const std::uint16_t off = offset(x, y + row);
        pc::copy(Vaddr2, off, Vaddr1, off, ICONW);
    }
}

// The sprite is stored row by row, so column 2 of row 1 is byte ICONW + 2. Nothing is clipped; the
// caller keeps the block on the screen.
void Putico(std::uint16_t X, std::uint16_t Y, const std::uint8_t* sprt, std::uint16_t Where) {
    for (unsigned row = 0; row < ICONH; ++row)
        for (unsigned col = 0; col < ICONW; ++col)
            if (const std::uint8_t b = sprt[row * ICONW + col]) pc::poke(Where, offset(X + col, Y + row), b);
}

}  // namespace toasterfly
