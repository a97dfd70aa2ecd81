// linefan: four fans of lines in a red ramp that turns through the palette until a key,
// then random pictures fading in and out until a key, then the closing lines.
#pragma once

#include "primitives/line_fans/line_fans.h"

namespace linefan {

inline constexpr line_fans::FanVariant kLinefan = {.last_group = 110, .top_row = 33, .bottom_row = 166,
                                                   .PalPlay = line_fans::PalPlay,
                                                   .turn_until_key = true, .hold_ms = 3000};

}  // namespace linefan
