// The self-contained programs' own mode-13h primitives: mode switches, the retrace wait,
// pixels and lines on the display, and DAC entries with a saved palette to fade towards.
// None of them clips or checks its arguments.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace primitive_set {

using RGB = std::uint8_t[3];

// The display in mode 13h: pixel (x, y) at offset y * 320 + x.
inline constexpr pc::FarPtr vga = pc::kVideo;

// The palette saved right after the switch to mode 13h.
extern RGB Pall2[256];

void SetMCGA();
void SetText();
// Returns at the start of the next vertical retrace.
void WaitRetrace();

void Cls(std::uint8_t Col);
// The offset x + y * 320 is computed in 16 bits.
void Putpixel(std::int16_t x, std::int16_t y, std::uint8_t Col);
// From (a, b) towards (c, d), max(|c - a|, |d - b|) pixels: the end point is not drawn.
void Line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::int16_t col);

std::int16_t sgn(std::int32_t a);
// A whole number as a 16-bit integer.
std::int16_t round(std::int32_t a);

void GetPal(std::uint8_t ColorNo, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B);
void Pal(std::uint8_t ColorNo, std::uint8_t R, std::uint8_t G, std::uint8_t B);
// DAC colours 0..255 into Pall2, no retrace wait.
void GrabPallette();
void Blackout();
// 64 retrace steps, each raising every level by one towards Pall2 (and never past 63).
void Fadeup();
// 64 retrace steps, each lowering every level above 0 by one.
void FadeDown();
void RestorePallette();

}  // namespace primitive_set
