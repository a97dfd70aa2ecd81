// The line fans that linefan, linefanonce and linefanalt draw: the working palette and
// its red ramp, the four fans, the random picture and its fade cycle, and the program's
// life around them. Each program gives its differences as a FanVariant.
#pragma once

#include <cstdint>

#include "primitives/primitive_set/primitive_set.h"

namespace line_fans {

using primitive_set::RGB;

// The working palette: the ramp in the red of entries 0..200.
extern RGB Pall[256];

// How one line-fan program differs from the others.
struct FanVariant {
    std::int16_t last_group;  // groups i = 0 .. last_group, in colours 1 .. last_group + 1
    std::int16_t top_row;     // the fans' corners lie on these two rows
    std::int16_t bottom_row;
    void (*PalPlay)();        // turns part of Pall and writes the palette to the DAC
    bool turn_until_key;      // after the fans: turn the ramp until a key and read it, or turn once
    unsigned hold_ms;         // how long each random picture stays up between its fades
};

// linefan's and linefanonce's: entries 1..200 of Pall turn one place upwards (200 wraps
// to 1); after a retrace all 256 entries reach the DAC.
void PalPlay();

// The red ramp, then four fans of lines, one group per PalPlay.
void SetUpScreen(const FanVariant& variant);
// The whole screen in random colours, column by column.
void HiddenScreenSetup();
// Random pictures faded in and out again, until a key is waiting; the key is left unread.
void RepeatScreen(unsigned hold_ms);

// The program from start to end.
int RunLineFan(const FanVariant& variant);

}  // namespace line_fans
