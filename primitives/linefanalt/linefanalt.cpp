/*
 * Supplies the ramp step that line_fans calls through linefanalt's FanVariant, after each group of
 * lines and once more at the end.
 */
#include "primitives/linefanalt/linefanalt.h"

#include <cstring>

namespace linefanalt {

using line_fans::Pall;
using line_fans::RGB;

void PalPlay() {
    RGB Tmp;
    std::memcpy(Tmp, Pall[200], sizeof Tmp);
    // Old entry 198 lands on 200, hence the copy in Tmp.
    std::memmove(Pall[3], Pall[1], 199 * sizeof(RGB));
    std::memcpy(Pall[1], Tmp, sizeof Tmp);
    for (int k = 0; k < 256; ++k) primitive_set::Pal(std::uint8_t(k), Pall[k][0], Pall[k][1], Pall[k][2]);
}

}  // namespace linefanalt
