/*
 * Moves the ring and its colour on by one frame, turning it back near the screen edges.
 */
#include "effects/ringtrail/ringtrail.h"

namespace ringtrail {

constinit std::int16_t ringx = 0, ringy = 0;
constinit std::int16_t xdir = 0, ydir = 0;
constinit std::int16_t ringcol = 0;

void movering() {
    ringcol = std::int16_t(ringcol % kColours + 1);

    if (xdir != 0) ringx += 4;
    else ringx -= 3;
    if (ydir != 0) ringy += 3;
    else ringy -= 2;

    // Tested after the move, so from its start at 100 ringx stays within 7 to 254.
    if (ringx > 250) xdir = 0;
    if (ringy > 150) ydir = 0;
    if (ringx < 10) xdir = 1;
    if (ringy < 10) ydir = 1;
}

}  // namespace ringtrail
