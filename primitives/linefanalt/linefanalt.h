// linefanalt: taller fans over a ramp that jumps two places a step with no retrace wait,
// then random pictures fading in and out with a short hold until a key, then the closing
// lines.
#pragma once

#include "primitives/line_fans/line_fans.h"

namespace linefanalt {

// Entries 1..199 of the working palette move up two places (so 3..201 change and 2 keeps
// its value) and the old entry 200 goes to 1; all 256 entries reach the DAC at once.
void PalPlay();

inline constexpr line_fans::FanVariant kLinefanAlt = {.last_group = 98, .top_row = 0, .bottom_row = 199,
                                                      .PalPlay = PalPlay,
                                                      .turn_until_key = false, .hold_ms = 1000};

}  // namespace linefanalt
