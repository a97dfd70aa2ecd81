// What the three line-fan programs share: the working palette and its red ramp, the four
// fans, the random picture and its fade cycle, and the program's life around them.
#pragma once

#include <cstdint>

#include "primitives/linefan_common/primitives.h"

namespace linefan_common {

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

// Entries 1..200 of Pall turn one place upwards (200 wraps to 1); after a retrace all 256
// entries reach the DAC.
void PalPlay();
// Entries 1..199 move up two places (so 3..201 change and 2 keeps its value) and the old
// entry 200 goes to 1; all 256 entries reach the DAC at once.
void PalPlayByTwo();

// The three programs: linefan, linefanonce and linefanalt.
extern const FanVariant kLinefan;
extern const FanVariant kLinefanOnce;
extern const FanVariant kLinefanAlt;

// The red ramp, then four fans of lines, one group per PalPlay.
void SetUpScreen(const FanVariant& variant);
// The whole screen in random colours, column by column.
void HiddenScreenSetup();
// Random pictures faded in and out again, until a key is waiting; the key is left unread.
void RepeatScreen(unsigned hold_ms);

// The program from start to end.
int RunLineFan(const FanVariant& variant);

}  // namespace linefan_common
