// toasterfly: up to ten winged sprites fly down and to the left over a background of
// line fans and balls whose colours stream out of the lower left corner. '+' adds a
// sprite, '-' removes one, Esc ends. Two heap screens: a working page and a clean copy
// of the background.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace toasterfly {

struct Toastinfo {
    std::int16_t x, y;     // top left corner
    std::uint16_t speed;   // pixels along each axis per frame, 1 to 3
    std::uint16_t frame;   // wing step 1 to 4
    std::uint8_t active;   // 1 in use, 0 free
};

inline constexpr int NUMTOASTERS = 10;
inline constexpr int NUMCIRCLES = 200;
inline constexpr std::uint16_t VGA = pc::kVideoSegment;

extern Toastinfo toaster[NUMTOASTERS];
extern pc::FarPtr Virscr1, Virscr2;
extern std::uint16_t Vaddr1, Vaddr2;  // working page, clean background
extern std::uint8_t ourpal[256][3];

// The program's own primitives, as the units' operations of these names.
void SetMCGA();
void SetText();
void WaitRetrace();
void Pal(std::uint8_t Col, std::uint8_t R, std::uint8_t G, std::uint8_t B);
void GetPal(std::uint8_t Col, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B);
void Putpixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col, std::uint16_t Where);
void Flip(std::uint16_t source, std::uint16_t dest);
std::int16_t sgn(std::int16_t a);

// The run-time generator seeded from the time of day, and (r * n) / 32768 in 32 bits:
// 0 .. n - 1, as the unit's randomize1 and random1.
inline void randomize1() { pc::srand(std::uint16_t(pc::time_seconds())); }
inline std::uint16_t random1(std::int32_t n) { return std::uint16_t(std::int32_t(pc::rand()) * n / 32768); }

// Both screens from the far heap; without them: text mode, a message, exit code 1.
void SetUpVirtual();
// Gives both screens back.
void ShutDown();

// A line from (a, b) to (c, d) stepped as the object unit's Line, its colours running 50 .. 100 from
// the first pixel on and starting again at 50.
void Funny_line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::uint16_t where);
// Fixed colours, the ramp 50 .. 100, the fans and the balls; shows them and keeps a
// clean copy in Vaddr2.
void SetUpScreen();
// Entries 50 .. 100 of ourpal one place up (100 wraps to 50), written to the DAC.
void Rotatepal();

// The 48x30 block at (x, y) of Vaddr2 copied to Vaddr1.
void ScreenTrans(std::uint16_t x, std::uint16_t y);
// A 48x30 sprite with its top left corner at (X, Y); its zero bytes leave the pixels.
void Putico(std::uint16_t X, std::uint16_t Y, const std::uint8_t* sprt, std::uint16_t Where);

// The free slot with the lowest index starts at the top; with none free, nothing.
void NewToaster();
// The animation, until Esc.
void Fly();

}  // namespace toasterfly
