// Checks a screenshot of the window against the frame it should show: the frame
// stretched to the largest centred 4:3 rectangle, black bars around it.
//   window_check EXPECTED.png SCREENSHOT.xwd
#include <cstdio>
#include <cstdlib>

#include "rgb_image.h"

using window_test::Rgb;
using window_test::RgbImage;

namespace {

constexpr int kTolerance = 2;   // per colour component
constexpr int kEdgeSlack = 1;   // the rectangle's edges may round either way

bool close_to(const Rgb& a, const Rgb& b) {
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

struct Rect { int x, y, w, h; };

// Cross-multiplying compares w / h with 4 / 3 in whole numbers. A wider window gets bars at the
// sides, any other gets them above and below, if at all. The added 1 and 2 round the division to
// the nearest pixel: 1000x600 gives a width of 2401 / 3 = 800 and x = 100.
Rect letterbox(int w, int h) {
    if (w * 3 > h * 4) {
        int pw = (h * 4 + 1) / 3;
        return Rect{(w - pw) / 2, 0, pw, h};
    }
    int ph = (w * 3 + 2) / 4;
    return Rect{0, (h - ph) / 2, w, ph};
}

// Counts the pixels that aren't exactly black outside the rectangle. The slack widens the
// rectangle on each side, so a picture edge one pixel off isn't counted; the colour tolerance
// doesn't apply here.
int count_bad_bars(const RgbImage& shot, const Rect& r) {
    int bad = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            bool inside = x >= r.x - kEdgeSlack && x < r.x + r.w + kEdgeSlack &&
                          y >= r.y - kEdgeSlack && y < r.y + r.h + kEdgeSlack;
            if (!inside && !(shot.at(x, y) == Rgb{})) ++bad;
        }
    return bad;
}

// Compares the middle of each frame pixel's cell on the screen.
int count_bad_cells(const RgbImage& shot, const RgbImage& frame, const Rect& r) {
    int bad = 0;
    for (int fy = 0; fy < frame.height; ++fy)
        for (int fx = 0; fx < frame.width; ++fx) {
            // Adding 0.5 aims at the middle of the cell, away from edges that may be rounded
            // either way. With 320 frame pixels over 640 screen pixels, fx = 3 samples column 7.
            int x = r.x + int((fx + 0.5) * r.w / frame.width);
            int y = r.y + int((fy + 0.5) * r.h / frame.height);
            if (!close_to(shot.at(x, y), frame.at(fx, fy))) {
                // Printing stops after five mismatches, but the count goes on.
                if (bad < 5) {
                    const Rgb& s = shot.at(x, y);
                    const Rgb& f = frame.at(fx, fy);
                    std::printf("frame (%d,%d) = %d,%d,%d but screen (%d,%d) = %d,%d,%d\n", fx, fy,
                                f.r, f.g, f.b, x, y, s.r, s.g, s.b);
                }
                ++bad;
            }
        }
    return bad;
}

}  // namespace

// Exits with 0 when the picture matches, 1 when it differs or the window is too small, and 2 on
// wrong usage or an unreadable image.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_check EXPECTED.png SCREENSHOT.xwd\n");
        return 2;
    }
    std::string error;
    RgbImage frame = window_test::read_indexed_png(argv[1], error);
    // A width of 0 means the frame failed to load; skipping the screenshot keeps that first error
    // message.
    RgbImage shot = frame.width ? window_test::read_xwd(argv[2], error) : RgbImage{};
    if (!error.empty()) {
        std::fprintf(stderr, "window_check: %s\n", error.c_str());
        return 2;
    }
    if (shot.width < frame.width || shot.height < frame.height) {
        std::printf("window %dx%d is smaller than the frame\n", shot.width, shot.height);
        return 1;
    }
    Rect r = letterbox(shot.width, shot.height);
    int bars = count_bad_bars(shot, r);
    int cells = count_bad_cells(shot, frame, r);
    std::printf("window %dx%d, picture %dx%d at %d,%d: %d stray pixels outside, %d of %d cells wrong\n",
                shot.width, shot.height, r.w, r.h, r.x, r.y, bars, cells, frame.width * frame.height);
    return bars == 0 && cells == 0 ? 0 : 1;
}
