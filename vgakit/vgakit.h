// vgakit: plain functions for VGA mode 13h on the emulated PC. Screens are named by the
// segment whose offset 0 holds their 64000 bytes (A000h is the display); offsets are
// formed in 16 bits and wrap inside the segment.
//
// One source, several forms, chosen by definitions that each library target carries:
//   (none)                               the whole unit, 34 operations
//   VGAKIT_FORM_31                       without randomize1, random1 and delay1;
//                                        moveto1 is named moveit
//   VGAKIT_FORM_31 + VGAKIT_WITHOUT_CLS  the same without Cls
//   VGAKIT_FORM_SIX                      WaitRetrace, Flip2, PutPixel1, Line2, Pal, round
#pragma once

#include <cstdint>

#include "platform/pc.h"

#if defined(VGAKIT_WITHOUT_CLS) && !defined(VGAKIT_FORM_31)
#error "VGAKIT_WITHOUT_CLS is a variant of VGAKIT_FORM_31"
#endif
#if defined(VGAKIT_FORM_SIX) && defined(VGAKIT_FORM_31)
#error "choose one form of vgakit"
#endif

#if defined(VGAKIT_FORM_SIX)
#define VGAKIT_WHOLE_UNIT 0
#else
#define VGAKIT_WHOLE_UNIT 1
#endif
#if VGAKIT_WHOLE_UNIT && !defined(VGAKIT_WITHOUT_CLS)
#define VGAKIT_HAS_CLS 1
#else
#define VGAKIT_HAS_CLS 0
#endif
#if VGAKIT_WHOLE_UNIT && !defined(VGAKIT_FORM_31)
#define VGAKIT_HAS_TIMING 1
#else
#define VGAKIT_HAS_TIMING 0
#endif

namespace vgakit {

// One palette entry: R, G, B levels 0..63.
using RGB = std::uint8_t[3];

// --- Modes, retrace, screens
void WaitRetrace();
void Flip2(pc::Segment Source, pc::Segment Dest);

#if VGAKIT_WHOLE_UNIT
// A static virtual screen: 64000 bytes at offset 0 of a segment of its own, zero at
// start, taken on first use and kept for the program's life.
class StaticScreen {
public:
    pc::Segment segment() const;
    operator pc::FarPtr() const { return pc::FarPtr{segment(), 0}; }

private:
    mutable pc::Segment seg_ = 0;
};

extern StaticScreen Virtual, Virtual2;
extern pc::Segment Vaddr, Vaddr2;      // 0 until SetUpVirtual
extern pc::FarPtr VirtPtr, VirtPtr2;   // null until set; Flip copies from VirtPtr

void SetMCGA();
void SetText();
void SetUpVirtual();
#if VGAKIT_HAS_CLS
void Cls(std::uint8_t Color, pc::Segment Where);
#endif
void Flip();
#endif

// --- Pixels, lines, runs
#if VGAKIT_WHOLE_UNIT
void PutPixel(std::int16_t X, std::int16_t Y, std::uint8_t Color, pc::Segment Where);
void PutPixel2(std::int16_t x, std::int16_t y, std::uint8_t col, pc::Segment where);
std::uint8_t GetPixel(std::int16_t x, std::int16_t y, pc::Segment where);
void Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t Color);
void Funny_Line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, pc::Segment where);
void Hline(std::int16_t x1, std::int16_t x2, std::int16_t y, std::uint8_t col, pc::Segment where);
#else
void PutPixel1(std::int16_t X, std::int16_t Y, std::uint8_t Color, pc::Segment Where);
#endif
void Line2(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, std::uint8_t Color,
           pc::Segment where);

// --- DAC palette
void Pal(std::uint8_t ColorNo, std::uint8_t R, std::uint8_t G, std::uint8_t B);

#if VGAKIT_WHOLE_UNIT
extern RGB Pall[256];   // working palette, turned by PalPlay
extern RGB Pall2[256];  // saved palette: GrabPallette, FadeUp, RestorePallette

void GetPal(std::uint8_t ColorNo, std::uint8_t* R, std::uint8_t* G, std::uint8_t* B);
// Sends 768 bytes, R G B of colours 0..255.
void SetAllPal(const std::uint8_t* pal);
// Turns entries start..end of locpal one place up (end wraps to start) and shows them
// after a retrace. end < start changes nothing.
void rotatepal(RGB* locpal, std::int16_t start, std::int16_t end);
void GrabPallette();
void Blackout();
void FadeUp();
void FadeDown();
void RestorePallette();
void PalPlay();

// --- CEL pictures
// Reads the pixels of a CEL file (from byte 800) into ScrPtr: at most capacity bytes,
// and at most 64000. A file that cannot be opened ends the program with code 1.
void LoadCEL(const char* FileName, pc::FarPtr ScrPtr, std::uint16_t capacity = 64000);

// --- Unchained layout
void InitChain4(std::int16_t ScrSize);
void C4PutPixel(std::int16_t x, std::int16_t y, std::uint8_t col, std::int16_t ScrSize);
void Plane(std::uint8_t Which);
#if defined(VGAKIT_FORM_31)
void moveit(std::int16_t x, std::int16_t y, std::int16_t Size);
#else
void moveto1(std::int16_t x, std::int16_t y, std::int16_t Size);
#endif
#endif

// --- Angles, rounding, random numbers, ticks
// Halves away from zero.
std::int16_t round(float x);
#if VGAKIT_WHOLE_UNIT
float rad(float theta);
#endif
#if VGAKIT_HAS_TIMING
void randomize1();
std::int16_t random1(std::int16_t x);
void delay1(std::int16_t wait);
#endif

}  // namespace vgakit
