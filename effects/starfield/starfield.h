// The starfield of starfly and starflylogo: 400 stars flown through below a band of 50
// rows, drawn straight into video memory.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace starfield {

inline constexpr int kStars = 400;
inline constexpr int kBandRows = 50;
inline constexpr int kBandColumns = 320;

struct Star {
    std::int16_t x, y, z;  // x -300..299, y -200..199, z (larger is farther) 1..400
};

struct Pos {
    std::int16_t x, y;
};

extern Star Stars[kStars];
extern Pos Clear[2][kStars];  // [0] this frame's positions, [1] the last frame's

// The band: 50 rows of 320 bytes in emulated memory, all zero until a logo is read into
// them. logoptr is the far pointer to the first byte, logo(y, x) one byte.
pc::FarPtr logoptr();
std::uint8_t logo(int y, int x);

// The program's own set-up: stars, palette, band.
void Init();

// The parts of Init both programs share.
void PlaceStars();
void SetStarPalette();
void DrawBand();

// A random number below n: (r * n) / 32768.
std::int16_t RandomBelow(std::int16_t n);

void Calcstars();
void Drawstars();
void Clearstars();
void Movestars(std::int16_t towards);
// The colour of a star at depth z: 63 nearest, 32 from depth 372 on.
std::uint8_t StarColour(std::int16_t z);
// Whether a projected position lies in the star window (x 1..319, y 51..199).
bool InWindow(Pos p);

// Frames until Esc: Space sends the stars away, any other key brings them back.
void Play();

}  // namespace starfield
