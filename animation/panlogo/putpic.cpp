// Draws the logo from its run lengths.
#include "animation/panlogo/logo_runs.h"
#include "animation/panlogo/panlogo.h"

namespace panlogo {

void Putpic(std::int16_t x, std::int16_t y) {
    unsigned p = 1;
    bool on = false;  // the first run is an off run
    for (unsigned char n : BIT) {
        for (unsigned k = 0; k < n; ++k, ++p) {
            if (on)
                C4PutPixel(std::uint16_t(x + 155 - p % 155), std::uint16_t(y + p / 155),
                           std::uint8_t(p / 155));
        }
        on = !on;
    }
}

}  // namespace panlogo
