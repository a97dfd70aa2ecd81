// panlogo: a run-length-coded logo tiled 4 by 6 over a 640-pixel-wide unchained screen,
// then panned by the display start address, bouncing off the edges, until Esc.
#pragma once

#include <cstdint>

namespace panlogo {

// CRTC offset: a line of one plane is SIZE * 2 bytes, 640 pixels over the four planes.
inline constexpr std::uint8_t SIZE = 80;

// Mode 13h turned unchained, all four planes cleared, line width SIZE.
void InitChain4();
// Offsets are formed in 16 bits.
void C4PutPixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col);
// Display start address Y * SIZE * 2 + X; no retrace wait.
void MoveTo(std::uint16_t X, std::uint16_t Y);
// The logo with its top left corner at (x, y): columns x + 1 .. x + 155, rows y .. y + 61,
// each pixel in the colour of its logo row.
void Putpic(std::int16_t x, std::int16_t y);
// Palette, tiles, a key, then the panning until Esc.
void Play();

}  // namespace panlogo
