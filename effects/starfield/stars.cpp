// Placing, projecting, drawing, erasing and moving the stars.
#include "effects/starfield/starfield.h"
#include "vgakit/vgakit.h"

namespace starfield {

namespace {

constexpr std::int16_t kDepth = 400;
constexpr std::int16_t kStep = 2;

void plot_if_in_window(Pos p, std::uint8_t colour) {
    if (InWindow(p)) vgakit::PutPixel(p.x, p.y, colour, pc::kVideoSegment);
}

}  // namespace

Star Stars[kStars];
Pos Clear[2][kStars];

std::int16_t RandomBelow(std::int16_t n) {
    return std::int16_t(std::int32_t(pc::rand()) * n / 32768);
}

// Depths 1 to 400 are dealt out one a star, so none starts at 0, which Calcstars divides by.
void PlaceStars() {
    for (int i = 0; i < kStars; ++i) {
        Star& s = Stars[i];
        do {  // a star at x = y = 0 would stay in the centre
            s.x = std::int16_t(RandomBelow(600) - 300);
            s.y = std::int16_t(RandomBelow(400) - 200);
            s.z = std::int16_t(i + 1);
        } while (s.x == 0 && s.y == 0);
    }
}

// Rows 0 to 50 are refused, so neither plotting nor erasing touches the band.
bool InWindow(Pos p) { return p.x > 0 && p.x < 320 && p.y > 50 && p.y < 200; }

// Past 383 the formula would fall to 31 and 30, below the star palette's entries 32 to 63.
std::uint8_t StarColour(std::int16_t z) { return z > 383 ? 32 : std::uint8_t(63 - z / 12); }

// For example, x = -300 at z = 1 gives -38240, which wraps to 27296, still outside.
void Calcstars() {
    for (int i = 0; i < kStars; ++i) {
        const Star& s = Stars[i];
        // Far off-screen positions wrap in 16 bits, never into the window.
        Clear[0][i] = Pos{std::int16_t(std::int32_t(s.x) * 128 / s.z + 160),
                          std::int16_t(std::int32_t(s.y) * 128 / s.z + 100)};
    }
}

// Must run before Movestars, so that the colour matches the depth Calcstars projected.
void Drawstars() {
    for (int i = 0; i < kStars; ++i) plot_if_in_window(Clear[0][i], StarColour(Stars[i].z));
}

// Must run before Drawstars; afterwards it could blacken new stars that land on old positions.
void Clearstars() {
    for (int i = 0; i < kStars; ++i) plot_if_in_window(Clear[1][i], 0);
}

void Movestars(std::int16_t towards) {
    for (Star& s : Stars) {
        if (towards != 0) {
            s.z = std::int16_t(s.z - kStep);
            // z stays in 1 to 400: 1 steps to -1 and comes back as 399.
            if (s.z < 1) s.z = std::int16_t(s.z + kDepth);
        } else {
            s.z = std::int16_t(s.z + kStep);
            if (s.z > kDepth) s.z = std::int16_t(s.z - kDepth);
        }
    }
}

}  // namespace starfield
