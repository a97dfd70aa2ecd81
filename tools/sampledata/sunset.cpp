/*
 * Paints the sunset pixel by pixel: make_sunset asks the shape functions from the nearest layer to
 * the farthest and the first match sets the colour number. Rows count downward, so a smaller ridge
 * value means a higher hill. Stars go on last, over finished sky.
 */
#include <cmath>

#include "tools/sampledata/pictures.h"
#include "tools/sampledata/shading.h"

namespace sampledata {

namespace {

constexpr std::uint8_t kShore = 0;     // the black headland, where the zoom draws its pattern
// sky() lists the numbers 1 to 6 itself, so the two must change together.
constexpr std::uint8_t kSkyFirst = 1;  // 1..6 from the deep sky down to the horizon glow
constexpr std::uint8_t kSun = 7;
constexpr std::uint8_t kFarHills = 8;
constexpr std::uint8_t kMidHills = 9;
constexpr std::uint8_t kDeepSea = 10;
constexpr std::uint8_t kNearSea = 11;
constexpr std::uint8_t kReflection = 12;
constexpr std::uint8_t kGlint = 13;
constexpr std::uint8_t kSunCore = 14;

constexpr int kSeaLevel = 148;
constexpr double kSunX = 214, kSunY = 100, kSunRadius = 28;

void set_sunset_colours(Picture& p) {
    // The position in this table is the colour number, so the order must follow the constants
    // above. Entries from 15 up repeat 1 to 14: 15 gets colour 1.
    static constexpr Rgb kColours[15] = {
        {0, 0, 0},    {6, 4, 18},   {16, 6, 28},  {32, 8, 34},  {48, 12, 28}, {60, 24, 18},
        {63, 40, 14}, {63, 56, 24}, {36, 12, 34}, {20, 6, 24},  {4, 6, 18},   {22, 8, 30},
        {56, 26, 20}, {63, 48, 24}, {63, 62, 44}};
    set_picture_colours(p.palette, kColours);
}

double far_ridge(int x) {
    return 118 + 10 * std::sin(x * 0.021 + 1.0) + 6 * std::sin(x * 0.057 + 2.0) +
           2.5 * std::sin(x * 0.13);
}

// Never below row 142, so hills fill the rows just above the sea in every column.
double mid_ridge(int x) {
    return 134 + 5 * std::sin(x * 0.034 + 0.5) + 3 * std::sin(x * 0.09 + 1.3) -
           26 * std::exp(-std::pow((x - 40) / 70.0, 2)) - 14 * std::exp(-std::pow((x - 300) / 40.0, 2));
}

// The dark headland on the left, with a few pines on it.
bool on_shore(int x, int y) {
    // At x = 31 the ridge is near row 150, so columns 0 to 31 are black from row 151 down. Far to
    // the right it flattens at 196, leaving the bottom rows black.
    const double ridge = 196 - 62 * std::exp(-std::pow((x + 10) / 75.0, 2));
    if (y >= ridge) return true;
    static constexpr int kPines[][2] = {{18, 26}, {34, 18}, {52, 22}, {70, 14}};
    for (const auto& pine : kPines) {
        const double base = 196 - 62 * std::exp(-std::pow((pine[0] + 10) / 75.0, 2));
        const double top = base - pine[1];
        // A triangle widening by 0.28 columns a side per row. It runs two rows past its base
        // because the ground falls away to the right.
        if (y >= top && y <= base + 2 && std::abs(x - pine[0]) <= (y - top) * 0.28 + 0.5) return true;
    }
    return false;
}

std::uint8_t sky(int x, int y) {
    const double height = double(y) / kSeaLevel;
    const double distance = std::hypot(x - kSunX, (y - kSunY) * 1.4);
    // Height alone gives 0 at the top and nearly 5 at the horizon; the sun's glow adds up to 1.6.
    const double t = 5.0 * std::pow(height, 1.3) + 1.6 * std::exp(-distance / 55.0);
    return pick_from_ramp({1, 2, 3, 4, 5, 6}, t, x, y);
}

// The sun's lower half is cut by gaps that widen toward the horizon.
bool on_sun(int x, int y, bool& core) {
    const double d = std::hypot(x - kSunX, y - kSunY);
    if (d > kSunRadius) return false;
    const int below = y - int(kSunY) + 2;
    // Gaps start at row 108 with one row, then take 113 to 114, 118 to 120 and 123 to 126. The
    // caller paints sky there.
    if (below > 0 && below % 5 < below / 6) return false;
    core = d < kSunRadius - 7 - 3 * dither_threshold(x, y);
    return true;
}

std::uint8_t sea(int x, int y) {
    const double depth = double(y - kSeaLevel) / (200 - kSeaLevel);
    const double ripple = std::sin(y * 1.9 + std::sin(x * 0.05) * 2.0);
    const double half_width = 8 + depth * 34;
    const double offset = std::abs(x - kSunX + 6 * std::sin(y * 0.7));
    // The factor runs from 0.1 to 1, so ripples narrow the streak on some rows, and shine below
    // stays above 0.
    if (offset < half_width * (0.55 + 0.45 * ripple)) {
        const double shine = 1.0 - offset / half_width;
        return shine + 0.4 * (1 - depth) > 0.75 + 0.3 * dither_threshold(x, y) ? kGlint : kReflection;
    }
    const double t = depth * 1.4 + 0.25 * ripple;
    return pick_from_ramp({kNearSea, kDeepSea}, t, x, y);
}

}  // namespace

Picture make_sunset() {
    Picture p(kFullRows);
    set_sunset_colours(p);
    NumberSequence stars(1989);
    for (int y = 0; y < kFullRows; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bool core = false;
            std::uint8_t c;
            if (on_shore(x, y)) c = kShore;
            else if (y >= kSeaLevel) c = sea(x, y);
            else if (y >= mid_ridge(x)) c = kMidHills;
            else if (y >= far_ridge(x)) c = kFarHills;
            else if (on_sun(x, y, core)) c = core ? kSunCore : kSun;
            else c = sky(x, y);
            p.at(x, y) = c;
        }
    }
    // A few early stars in the dark top of the sky.
    for (int i = 0; i < 40; ++i) {
        const int x = int(stars.next_below(kWidth)), y = int(stars.next_below(40));
        // Testing for the deepest sky colour keeps stars off other layers and dithered pixels.
        // Reusing the sun's colours adds no new number to the picture.
        if (p.at(x, y) == kSkyFirst) p.at(x, y) = i % 4 == 0 ? kSunCore : kSun;
    }
    return p;
}

}  // namespace sampledata
