// plasmafx: a plasma of 80x50 blocks of 4x4 pixels under a moving palette, with an
// optional background pattern read from bkg.dat.
#pragma once

#include <cstdint>

#include "platform/pc.h"

namespace plasmafx {

struct RGBType {
    std::uint8_t r, g, b;
};
static_assert(sizeof(RGBType) == 3, "a palette is 768 bytes");

inline constexpr int kRuns = 26;
inline constexpr int kLongPalette = kRuns * 256;
inline constexpr int kColumns = 80;
inline constexpr int kRows = 50;

// --- Palettes
extern RGBType biiiigpallette[kLongPalette];  // the 26 runs, one after another
extern RGBType bob[256];                       // base palette, scaled by the fades
extern RGBType bob2[256];                      // palette sent to the DAC
extern int start;                              // next entry of biiiigpallette to bring in
extern int effect;                             // 1: the psychedelic palette
extern int background;                         // 1: add the pattern

// Level of entry i (0..255) of a run channel in mode 0 (off), 1 (high, dipping to the
// middle) or 2 (low, rising to the middle).
std::uint8_t runlevel(std::int16_t mode, int i);
// Builds one run of 256 entries at start; start moves on by 256.
void makerun(std::int16_t r, std::int16_t g, std::int16_t b);
// The 26 runs, channel modes (0,0,0) to (2,2,1) counted in base 3 with b fastest.
void makeruns();
// bob for the chosen effect: black (the first run), or the red and blue ramp.
void makebasepalette();
// Moves bob on by one entry and shows it scaled by stage / 64.
void fadeupone(std::int16_t stage);
// Moves bob2 on by one entry and shows it.
void shiftpalette();

// --- Background pattern
extern std::uint8_t bkg[kRows][kColumns];  // colour offset of each block, 0 where empty
// Fills bkg from a pattern file: line y gives row y, one character a block; '0' leaves
// the block empty, any other character c adds c - 28.
void readbkg(pc::File& file);

// --- Plasma
extern std::uint8_t costbl[256];
extern std::uint8_t mov1, mov2, mov3, mov4;
void makecostbl();
// One frame of 80x50 blocks into video memory.
void drawplasma();
// Drifts the start indices for the next frame.
void moveplasma();

// --- Program
void setmode(std::uint16_t mode);
// Mode 13h turned into 80x50 blocks: unchained, all planes written, byte addressing,
// rows of 8 scan lines.
void blockmode();
void init();
void play();

}  // namespace plasmafx
