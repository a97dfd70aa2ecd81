#include "platform/window_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <random>

#include "platform/window_picture.h"

namespace pc {
namespace {

constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kWhite = 1;
constexpr std::uint32_t kUntouched = 0x12345678u;

int red(std::uint32_t p) { return int(p >> 16 & 0xFF); }

// A frame of colour numbers, all `number`, with a black DAC.
Frame numbers(int w, int h, std::uint8_t number) {
    return Frame{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h), number), {}};
}

// The same, with colour kWhite white.
Frame picture(int w, int h, std::uint8_t number) {
    Frame p = numbers(w, h, number);
    std::fill_n(&p.dac[kWhite * 3], 3, std::uint8_t(63));
    return p;
}

// Random colour numbers in random colours.
Frame random_picture(int w, int h, unsigned seed) {
    std::mt19937 random(seed);
    Frame p = numbers(w, h, 0);
    for (std::uint8_t& n : p.pixels) n = std::uint8_t(random());
    for (std::uint8_t& level : p.dac) level = std::uint8_t(random() & 63);
    return p;
}

struct Output {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Output(int w, int h) : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), kUntouched) {}
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Rect draw(Scaler& scaler, const Frame& source, const Rect& area, Output& out) {
    return scaler.draw(source, colours_of(source.dac), area, out.pixels.data(), out.width);
}

Rect draw_all(Scaler& scaler, const Frame& source, Output& out) {
    return draw(scaler, source, Rect{0, 0, source.width, source.height}, out);
}

struct Size {
    int source_w, source_h, output_w, output_h;
};

void PrintTo(const Size& s, std::ostream* os) {
    *os << s.source_w << "x" << s.source_h << " in " << s.output_w << "x" << s.output_h;
}

// Whole-number factors, fractional factors above 1, and factors below 1, for the graphics
// frame and the text frame, in windows wider and taller than 4:3.
const Size kSizes[] = {
    {320, 200, 960, 720},   // 3 x 3.6
    {320, 200, 1280, 1024}, // 4 x 4.8, bars above and below
    {320, 200, 640, 400},   // 1.67 x 2, bars left and right
    {320, 200, 1000, 500},  // 2.08 x 2.5
    {320, 200, 500, 700},   // 1.56 x 1.88
    {320, 200, 160, 120},   // 0.5 x 0.6
    {320, 200, 250, 190},   // 0.78 x 0.94
    {720, 400, 960, 720},   // 1.33 x 1.8
    {720, 400, 640, 480},   // 0.89 x 1.2
    {720, 400, 1440, 1080}, // 2 x 2.7
    {720, 400, 160, 120},   // 0.22 x 0.3
};

class ScalerAtSize : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        const Size& s = GetParam();
        scaler.layout(s.source_w, s.source_h, s.output_w, s.output_h);
        fx = double(scaler.box().w) / s.source_w;
        fy = double(scaler.box().h) / s.source_h;
    }
    Scaler scaler;
    double fx = 0, fy = 0;
};

TEST_P(ScalerAtSize, EachOutputPixelAveragesTheSourcePixelsItCovers) {
    const Size& s = GetParam();
    Frame source = random_picture(s.source_w, s.source_h, 7);
    const Colours colours = colours_of(source.dac);
    Output out(s.output_w, s.output_h);
    EXPECT_EQ(draw_all(scaler, source, out), scaler.box());
    const Rect& box = scaler.box();
    int worst = 0;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x) {
            double sum[3] = {};
            const double y0 = y / fy, y1 = (y + 1) / fy, x0 = x / fx, x1 = (x + 1) / fx;
            for (int sy = int(y0); sy < s.source_h && sy < y1; ++sy)
                for (int sx = int(x0); sx < s.source_w && sx < x1; ++sx) {
                    const double share = (std::min<double>(y1, sy + 1) - std::max<double>(y0, sy)) *
                                         (std::min<double>(x1, sx + 1) - std::max<double>(x0, sx)) * fx * fy;
                    const std::uint32_t p = colours[source.pixels[std::size_t(sy * s.source_w + sx)]];
                    for (int c = 0; c < 3; ++c) sum[c] += share * (p >> (16 - 8 * c) & 0xFF);
                }
            const std::uint32_t got = out.at(box.x + x, box.y + y);
            ASSERT_EQ(got >> 24, 0xFFu) << "at " << x << "," << y;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, int(std::lround(std::abs(sum[c] - (got >> (16 - 8 * c) & 0xFF)))));
        }
    EXPECT_LE(worst, 2);
}

TEST_P(ScalerAtSize, WritesOnlyInsideTheCentred43Box) {
    const Size& s = GetParam();
    const Rect& box = scaler.box();
    EXPECT_TRUE(box.w == s.output_w || box.h == s.output_h);
    EXPECT_LE(std::abs(box.w * 3 - box.h * 4), 4);
    EXPECT_EQ(box.x, (s.output_w - box.w) / 2);
    EXPECT_EQ(box.y, (s.output_h - box.h) / 2);
    Output out(s.output_w, s.output_h);
    draw_all(scaler, picture(s.source_w, s.source_h, kBlack), out);
    for (int y = 0; y < s.output_h; ++y)
        for (int x = 0; x < s.output_w; ++x) {
            const bool inside = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
            ASSERT_EQ(out.at(x, y) == kUntouched, !inside) << "at " << x << "," << y;
        }
}

// A white line one source pixel wide on black, at every column and at every row: it shows
// (at least half as bright as its share of an output pixel allows) and, summed across the
// line, weighs what one source pixel covers, wherever it lies.
TEST_P(ScalerAtSize, KeepsEverySourceColumnAndRowAndWeighsThemEvenly) {
    const Size& s = GetParam();
    const Rect& box = scaler.box();
    Output out(s.output_w, s.output_h);
    draw_all(scaler, picture(s.source_w, s.source_h, kBlack), out);
    Frame source = picture(s.source_w, s.source_h, kBlack);
    auto check_line = [&](bool column, int at) {
        const Rect line = column ? Rect{at, 0, 1, s.source_h} : Rect{0, at, s.source_w, 1};
        for (int i = 0; i < (column ? s.source_h : s.source_w); ++i)
            source.pixels[std::size_t(column ? i * s.source_w + at : at * s.source_w + i)] = kWhite;
        const Rect drawn = draw(scaler, source, line, out);
        const double factor = column ? fx : fy;
        const int middle = column ? box.y + box.h / 2 : box.x + box.w / 2;  // across the line here
        int brightest = 0, weight = 0;
        for (int k = column ? drawn.x : drawn.y; k < (column ? drawn.x + drawn.w : drawn.y + drawn.h); ++k) {
            const int r = red(column ? out.at(k, middle) : out.at(middle, k));
            brightest = std::max(brightest, r);
            weight += r;
        }
        EXPECT_GE(brightest, 255 * std::min(factor, 1.0) / 2 - 2) << (column ? "column " : "row ") << at;
        EXPECT_NEAR(weight, 255 * factor, 3) << (column ? "column " : "row ") << at;
        for (int i = 0; i < (column ? s.source_h : s.source_w); ++i)
            source.pixels[std::size_t(column ? i * s.source_w + at : at * s.source_w + i)] = kBlack;
        draw(scaler, source, line, out);
    };
    for (int x = 0; x < s.source_w; ++x) check_line(true, x);
    for (int y = 0; y < s.source_h; ++y) check_line(false, y);
}

// The window's way from one frame to the next: the changed areas drawn.
TEST_P(ScalerAtSize, DrawingTheChangedAreasGivesTheWholeNewPicture) {
    const Size& s = GetParam();
    std::mt19937 random(1);
    Frame before = numbers(s.source_w, s.source_h, 0);
    for (std::uint8_t& n : before.pixels) n = std::uint8_t(random());
    for (std::uint8_t& level : before.dac) level = std::uint8_t(random() & 63);
    Frame now = before;
    for (int n = 0; n < 40; ++n)  // dots, and a block
        now.pixels[random() % now.pixels.size()] = std::uint8_t(random());
    for (int y = s.source_h / 3; y < s.source_h / 2; ++y)
        for (int x = s.source_w / 4; x < s.source_w / 3; ++x) now.pixels[std::size_t(y * s.source_w + x)] = 7;
    Output updated(s.output_w, s.output_h), whole(s.output_w, s.output_h);
    draw_all(scaler, before, updated);
    for (const Rect& area : changed_areas(now, before)) draw(scaler, now, area, updated);
    draw_all(scaler, now, whole);
    EXPECT_TRUE(updated.pixels == whole.pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScalerAtSize, ::testing::ValuesIn(kSizes));

TEST(ScalerFactors, WholeNumberFactorsCopyWithoutBlending) {
    Scaler scaler;
    scaler.layout(320, 200, 1280, 800);  // 4:3 box 1066x800: 3.33 x 4 (whole rows only)
    Frame source = random_picture(320, 200, 3);
    Output out(1280, 800);
    draw_all(scaler, source, out);
    const Rect& box = scaler.box();
    for (int y = 0; y < box.h; ++y) ASSERT_EQ(out.at(box.x + box.w / 2, box.y + y), out.at(box.x + box.w / 2, box.y + y / 4 * 4));
    scaler.layout(320, 200, 960, 720);  // 3 x 3.6: whole columns
    Output narrower(960, 720);
    draw_all(scaler, source, narrower);
    for (int y = 0; y < 720; y += 7)
        for (int x = 0; x < 960; ++x) ASSERT_EQ(narrower.at(x, y), narrower.at(x / 3 * 3, y)) << x << "," << y;
}

// The changed areas of one picture against another: changes close together in a row share
// a rectangle, which grows down while the rows below have changes that overlap it.
TEST(ChangedAreas, GatherNearbyChangesIntoRectangles) {
    Frame before = numbers(100, 10, 0);
    EXPECT_TRUE(changed_areas(before, before).empty());
    Frame now = before;
    auto set = [&](int x, int y) { now.pixels[std::size_t(y * 100 + x)] = 15; };
    set(3, 1);   // one area down three rows
    set(6, 2);
    set(5, 3);
    set(60, 1);  // far along the row: an area of its own
    set(0, 6);   // after rows without changes: a new area, across a gap of 9 unchanged pixels
    set(10, 6);
    set(99, 6);  // 89 pixels further: another
    const std::vector<Rect> expected = {Rect{3, 1, 4, 3}, Rect{60, 1, 1, 1}, Rect{0, 6, 11, 1},
                                        Rect{99, 6, 1, 1}};
    EXPECT_EQ(changed_areas(now, before), expected);
}

// Another size, the first frame (nothing shown before it) or another DAC: the whole frame.
TEST(ChangedAreas, TheWholeFrameWhenNoColourIsKnownToStay) {
    const Frame before = numbers(100, 10, 0);
    const std::vector<Rect> small = {Rect{0, 0, 20, 4}};
    EXPECT_EQ(changed_areas(numbers(20, 4, 0), before), small);
    const std::vector<Rect> whole = {Rect{0, 0, 100, 10}};
    EXPECT_EQ(changed_areas(before, Frame{100, 10, {}, {}}), whole);
    Frame recoloured = before;
    recoloured.dac[767] = 1;
    EXPECT_EQ(changed_areas(recoloured, before), whole);
}

// A picture taken into the frame shown where it lies: its changed areas, and the frame shown
// becomes the picture (only the areas copied when the size and DAC stay, else all of it).
TEST(ChangedAreas, ATakenPictureIsShownWithTheAreasOfItsChanges) {
    const Frame before = random_picture(320, 200, 5);
    std::mt19937 random(6);
    Frame dotted = before;
    for (int n = 0; n < 60; ++n) dotted.pixels[random() % dotted.pixels.size()] = std::uint8_t(random());
    Frame recoloured = dotted;
    recoloured.dac[0] ^= 1;
    const Frame smaller = numbers(100, 10, 3);
    const Frame* pictures[] = {&before, &dotted, &recoloured, &smaller};
    for (const Frame* picture : pictures) {
        Frame shown = before;
        EXPECT_EQ(take_picture(shown, picture->pixels.data(), picture->width, picture->height, picture->dac),
                  changed_areas(*picture, before));
        EXPECT_EQ(shown.width, picture->width);
        EXPECT_EQ(shown.height, picture->height);
        EXPECT_TRUE(shown.pixels == picture->pixels);
        EXPECT_EQ(shown.dac, picture->dac);
    }
}

// A wide change does not take in narrow changes below it, and a slanting line of changes
// is covered by a few rectangles, each about as wide as the changes in its rows.
TEST(ChangedAreas, StayAboutAsWideAsTheirChanges) {
    Frame before = numbers(100, 10, 0);
    Frame now = before;
    auto set = [&](int x, int y) { now.pixels[std::size_t(y * 100 + x)] = 15; };
    for (int x = 10; x < 60; ++x) set(x, 1);
    for (int y = 2; y < 5; ++y) set(20, y);
    for (int y = 5; y < 10; ++y) set(40 + 10 * (y - 5), y);
    const std::vector<Rect> expected = {Rect{10, 1, 50, 1}, Rect{20, 2, 1, 3}, Rect{40, 5, 11, 2},
                                        Rect{60, 7, 11, 2}, Rect{80, 9, 1, 1}};
    EXPECT_EQ(changed_areas(now, before), expected);
}

}  // namespace
}  // namespace pc
