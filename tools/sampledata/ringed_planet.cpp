/*
 * Renders the scene by following one view ray per pixel, all parallel to the z axis. Each ray is
 * tried against the ring plane and the sphere, the nearer hit is shaded, and a ray that meets
 * neither shows the sky. Planet and rings shade each other through a second ray from the point
 * toward the light. Stars come last, because they look at the finished pixels to decide where they
 * may go.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "tools/sampledata/pictures.h"
#include "tools/sampledata/shading.h"

namespace sampledata {

namespace {

// The order of these numbers matters: the ramps count up from the first planet and ring colours,
// and scatter_stars compares numbers to tell what a pixel already shows.
constexpr std::uint8_t kSpace = 0;
constexpr std::uint8_t kDimStar = 1;
constexpr std::uint8_t kStar = 2;
constexpr std::uint8_t kBrightStar = 3;
constexpr std::uint8_t kPlanetFirst = 4;  // 4..9 the planet from its dark side to its lit side
constexpr std::uint8_t kRingFirst = 10;   // 10..12 the rings from dark to lit
constexpr std::uint8_t kNebulaDim = 13;
constexpr std::uint8_t kNebula = 14;
constexpr std::uint8_t kRingGlow = 15;

void set_planet_colours(Picture& p) {
    static constexpr Rgb kColours[16] = {
        {0, 0, 0},    {18, 18, 26}, {38, 38, 46}, {63, 63, 63}, {10, 5, 4},    {22, 13, 8},
        {36, 23, 12}, {48, 35, 19}, {57, 47, 29}, {63, 58, 42}, {16, 14, 14}, {34, 30, 26},
        {50, 46, 38}, {6, 3, 12},   {13, 6, 22},  {61, 58, 50}};
    set_picture_colours(p.palette, kColours);
}

struct Vec {
    double x, y, z;
};
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec normalised(Vec v) {
    const double n = std::sqrt(dot(v, v));
    return {v.x / n, v.y / n, v.z / n};
}

// The planet sits at the origin; x right, y up, z toward the viewer, who looks along -z.
constexpr double kCentreX = 150, kCentreY = 104, kRadius = 58;
constexpr double kRingInner = 74, kRingOuter = 124;
// Unit length, so that dot products with it are cosines and distances. Its z must not be 0, as
// ring_plane_z divides by it.
const Vec kRingAxis = normalised({-0.11, 0.96, 0.30});  // tilted toward the viewer
const Vec kLight = normalised({-0.75, 0.45, 0.55});

// Height of the sphere's near side over (x, y), 58 at the centre; no value when the ray passes
// beside it.
std::optional<double> sphere_front(double x, double y) {
    const double zz = kRadius * kRadius - x * x - y * y;
    if (zz < 0) return std::nullopt;
    return std::sqrt(zz);
}

// Depth at which the ring plane crosses the view ray through (x, y).
double ring_plane_z(double x, double y) {
    // Solves axis · point = 0 for z. At x = 0, y = 30 this gives -0.96 × 30 / 0.30 = -96, behind
    // the planet, so the rings' upper part is hidden where the lower part passes in front.
    return -(kRingAxis.x * x + kRingAxis.y * y) / kRingAxis.z;
}

// How much light the rings reflect at distance r from the centre; 0 in the gaps.
double ring_density(double r) {
    if (r < kRingInner || r > kRingOuter) return 0;
    const double t = (r - kRingInner) / (kRingOuter - kRingInner);
    // Between radius 74 + 0.58 × 50 = 103 and 74 + 0.64 × 50 = 106.
    if (t > 0.58 && t < 0.64) return 0;  // the wide gap
    // At least 0.55 - 0.3 = 0.25, so callers can take a density of 0 to mean that there is no
    // ring.
    return 0.55 + 0.3 * std::sin(t * 38.0) * std::sin(t * 11.0) + 0.25 * (1 - t);
}

bool ray_hits_sphere(Vec from, Vec dir) {
    // With dir of unit length, the hits solve t² + 2bt + c = 0. A negative b means that the ray
    // heads toward the centre; the start must lie outside the sphere, as every ring point does.
    const double b = dot(from, dir), c = dot(from, from) - kRadius * kRadius;
    return b < 0 && b * b - c > 0;
}

// Whether the ray from a point toward the light crosses the rings.
bool ray_hits_rings(Vec from, Vec dir) {
    const double along = dot(dir, kRingAxis);
    // A ray parallel to the ring plane never crosses it, and the division below would blow up.
    if (std::abs(along) < 1e-9) return false;
    const double t = -dot(from, kRingAxis) / along;
    if (t <= 0) return false;
    const Vec hit{from.x + t * dir.x, from.y + t * dir.y, from.z + t * dir.z};
    return ring_density(std::sqrt(dot(hit, hit))) > 0;
}

std::uint8_t planet_surface(Vec point, int px, int py) {
    const Vec normal{point.x / kRadius, point.y / kRadius, point.z / kRadius};
    // The side turned away from the light would give a negative cosine.
    double light = std::max(0.0, dot(normal, kLight));
    if (ray_hits_rings(point, kLight)) light *= 0.35;
    // Bands run along the planet's latitude, the plane of the rings.
    const double latitude = dot(normal, kRingAxis);
    const double band = 0.82 + 0.12 * std::sin(latitude * 17.0) + 0.06 * std::sin(latitude * 41.0 + 1.0) +
                        0.05 * (smooth_noise(px * 0.08, latitude * 30.0, 3) - 0.5);
    const std::vector<std::uint8_t> ramp{kPlanetFirst,     kPlanetFirst + 1, kPlanetFirst + 2,
                                         kPlanetFirst + 3, kPlanetFirst + 4, kPlanetFirst + 5};
    // The 0.08 keeps a little light on the night side: it lands at 0.08 × 5.6 = 0.448 on the ramp,
    // near the dark end.
    return pick_from_ramp(ramp, (0.08 + light * band) * 5.6, px, py);
}

std::uint8_t ring_surface(Vec point, int px, int py) {
    // The rings are flat, so the factor for the light's angle is the same at every point; the
    // density and the planet's shadow make the differences.
    double light = ring_density(std::sqrt(dot(point, point))) * (0.55 + 0.6 * std::abs(dot(kRingAxis, kLight)));
    if (ray_hits_sphere(point, kLight)) light *= 0.25;
    return pick_from_ramp({kRingFirst, kRingFirst + 1, kRingFirst + 2, kRingGlow}, light * 3.6 - 0.6, px, py);
}

std::uint8_t sky(int px, int py) {
    const double cloud = smooth_noise(px * 0.012, py * 0.02, 5);
    // A diagonal lane centred on py = 0.35 px + 40: at px = 100 it is full at row 75 and falls to
    // about 0.37 at row 135.
    const double lane = std::exp(-std::pow((py - 0.35 * px - 40) / 60.0, 2));
    return pick_from_ramp({kSpace, kNebulaDim, kNebula}, (cloud - 0.42) * 6.0 * lane, px, py);
}

void scatter_stars(Picture& p) {
    NumberSequence seq(4242);
    for (int i = 0; i < 260; ++i) {
        const int x = int(seq.next_below(kWidth)), y = int(seq.next_below(kFullRows));
        // Drawn before the test that may skip the star, so every turn uses three numbers and a
        // change to the planet does not move the other stars.
        const std::uint32_t kind = seq.next_below(10);
        if (p.at(x, y) > kDimStar && p.at(x, y) < kNebulaDim) continue;  // not over the planet
        p.at(x, y) = kind < 6 ? kDimStar : kind < 9 ? kStar : kBrightStar;
        // Only the brightest tenth of the kinds get arms, and the margin keeps those arms inside
        // the picture.
        if (kind == 9 && x > 1 && y > 1 && x < kWidth - 2 && y < kFullRows - 2) {
            for (int d : {-1, 1}) {
                for (std::uint8_t* arm : {&p.at(x + d, y), &p.at(x, y + d)})
                    if (*arm == kSpace || *arm >= kNebulaDim) *arm = kStar;
            }
        }
    }
}

}  // namespace

Picture make_ringed_planet() {
    Picture p(kFullRows);
    set_planet_colours(p);
    for (int py = 0; py < kFullRows; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const double x = px - kCentreX, y = kCentreY - py;
            const double ring_z = ring_plane_z(x, y);
            const Vec ring_point{x, y, ring_z};
            // The distance is measured in space, on the tilted plane, so the circular rings come
            // out as ellipses on the screen.
            const bool ring = ring_density(std::sqrt(dot(ring_point, ring_point))) > 0;
            const std::optional<double> sphere_z = sphere_front(x, y);
            std::uint8_t c;
            // A larger z is nearer to the viewer.
            if (ring && (!sphere_z || ring_z > *sphere_z)) c = ring_surface(ring_point, px, py);
            else if (sphere_z) c = planet_surface({x, y, *sphere_z}, px, py);
            else c = sky(px, py);
            p.at(px, py) = c;
        }
    }
    scatter_stars(p);
    return p;
}

}  // namespace sampledata
