// Twenty concentric circles over a red ramp that turns outward once per retrace, until a
// key and again until a second key.
#include <cmath>
#include <cstring>

#include "primitives/primitive_set/primitive_set.h"

namespace {

using primitive_set::Pal;
using primitive_set::Putpixel;
using primitive_set::RGB;
using primitive_set::SetMCGA;
using primitive_set::SetText;
using primitive_set::WaitRetrace;

RGB Pall[256] = {};

// 1280 points from angle 0 in steps of 0.005 up to 6.4 radians, each offset truncated.
void Circle(std::int16_t X, std::int16_t Y, std::int16_t rad, std::int16_t col) {
    float deg = 0;
    do {
        const std::int16_t x = primitive_set::round(std::int32_t(rad * std::cos(double(deg))));
        const std::int16_t y = primitive_set::round(std::int32_t(rad * std::sin(double(deg))));
        Putpixel(std::int16_t(X + x), std::int16_t(Y + y), std::uint8_t(col));
        deg = float(deg + 0.005);
    } while (!(deg > 6.4));
}

// Entries 1..199 turn one place upwards (199 wraps to 1, and 200 takes the old 199);
// after a retrace all 256 entries reach the DAC.
void PalPlay() {
    RGB Tmp;
    std::memcpy(Tmp, Pall[199], sizeof Tmp);
    std::memmove(Pall[2], Pall[1], 199 * sizeof(RGB));
    std::memcpy(Pall[1], Tmp, sizeof Tmp);
    WaitRetrace();
    for (int k = 0; k < 256; ++k) Pal(std::uint8_t(k), Pall[k][0], Pall[k][1], Pall[k][2]);
}

void TurnUntilKey() {
    while (!pc::kbhit()) PalPlay();
    pc::getch();
}

}  // namespace

int main() {
    pc::clrscr();
    SetMCGA();
    for (int i = 1; i <= 199; ++i) Pall[i][0] = std::uint8_t(i % 30 + 33);
    WaitRetrace();
    for (int i = 1; i <= 199; ++i) Pal(std::uint8_t(i), Pall[i][0], Pall[i][1], Pall[i][2]);
    for (std::int16_t i = 1; i <= 20; ++i) Circle(160, 100, i, i);
    TurnUntilKey();
    TurnUntilKey();
    SetText();
    return 0;
}
