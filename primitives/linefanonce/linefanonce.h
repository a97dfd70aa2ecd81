// linefanonce: linefan's fans drawn once and shown for a moment, then random pictures
// fading in and out until a key, then the closing lines.
#pragma once

#include "primitives/line_fans/line_fans.h"

namespace linefanonce {

inline constexpr line_fans::FanVariant kLinefanOnce = {.last_group = 110, .top_row = 33, .bottom_row = 166,
                                                       .PalPlay = line_fans::PalPlay,
                                                       .turn_until_key = false, .hold_ms = 3000};

}  // namespace linefanonce
