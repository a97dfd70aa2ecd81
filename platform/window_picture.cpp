#include "platform/window_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pc {

namespace {

// Changes in a row closer than this many pixels share one area.
constexpr int kGap = 16;

static_assert(std::endian::native == std::endian::little);

// Eight pixels of a row (the lowest byte is the first pixel).
std::uint64_t eight(const std::uint8_t* row, int x) {
    std::uint64_t w;
    std::memcpy(&w, row + x, sizeof w);
    return w;
}

// The first x from `from` on where rows a and b differ (or `to`), eight pixels at a time.
int first_change(const std::uint8_t* a, const std::uint8_t* b, int from, int to) {
    int x = from;
    for (; x + 8 <= to; x += 8)
        if (const std::uint64_t d = eight(a, x) ^ eight(b, x)) return x + std::countr_zero(d) / 8;
    while (x < to && a[x] == b[x]) ++x;
    return x;
}

// The first x from `from` on where rows a and b are the same (or `to`), eight pixels at a
// time: the lowest zero byte of their difference, which the borrow of the subtraction marks
// exactly (it can mark bytes above it wrongly, never below).
int first_same(const std::uint8_t* a, const std::uint8_t* b, int from, int to) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
    int x = from;
    for (; x + 8 <= to; x += 8) {
        const std::uint64_t d = eight(a, x) ^ eight(b, x);
        if (const std::uint64_t zero = (d - kOnes) & ~d & kHighs) return x + std::countr_zero(zero) / 8;
    }
    while (x < to && a[x] != b[x]) ++x;
    return x;
}

// The changed areas between two pictures of the same size.
std::vector<Rect> areas_between(const std::uint8_t* now, const std::uint8_t* before, int w, int h) {
    std::vector<Rect> areas;
    std::vector<std::size_t> open, next;  // the areas that reach the row above, and this row
    const std::size_t row_bytes = std::size_t(w);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* a = now + std::size_t(y) * row_bytes;
        const std::uint8_t* b = before + std::size_t(y) * row_bytes;
        next.clear();
        const int width = std::memcmp(a, b, row_bytes) != 0 ? w : 0;
        for (int x = first_change(a, b, 0, width); x < width;) {
            // A run of changes, up to a gap of kGap unchanged pixels.
            const int left = x;
            int right = x;
            for (;;) {
                right = first_same(a, b, x, width);
                x = first_change(a, b, right, width);
                if (x == width || x - right >= kGap) break;
            }
            // An area takes in a run that lies near it and keeps it about as wide as the run
            // and as itself, so that it does not cover much that did not change.
            auto joins = [&](std::size_t i) {
                const Rect& area = areas[i];
                const int spread = std::max(area.x + area.w, right) - std::min(area.x, left);
                return area.x < right + kGap && left < area.x + area.w + kGap &&
                       spread <= right - left + kGap && spread <= area.w + kGap;
            };
            auto it = std::find_if(open.begin(), open.end(), joins);
            if (it == open.end()) {
                next.push_back(areas.size());
                areas.push_back(Rect{left, y, right - left, 1});
                continue;
            }
            Rect& area = areas[*it];
            const int end = std::max(area.x + area.w, right);
            area.x = std::min(area.x, left);
            area.w = end - area.x;
            area.h = y + 1 - area.y;
            if (std::find(next.begin(), next.end(), *it) == next.end()) next.push_back(*it);
        }
        open.swap(next);
    }
    return areas;
}

bool same_layout(const Frame& frame, int w, int h, const std::array<std::uint8_t, 768>& dac) {
    return frame.width == w && frame.height == h &&
           frame.pixels.size() == std::size_t(w) * std::size_t(h) && frame.dac == dac;
}

}  // namespace

std::vector<Rect> changed_areas(const Frame& now, const Frame& before) {
    if (now.pixels.size() != std::size_t(now.width) * std::size_t(now.height) ||
        !same_layout(before, now.width, now.height, now.dac))
        return {Rect{0, 0, now.width, now.height}};
    return areas_between(now.pixels.data(), before.pixels.data(), now.width, now.height);
}

std::vector<Rect> take_picture(Frame& shown, const std::uint8_t* pixels, int width, int height,
                               const std::array<std::uint8_t, 768>& dac) {
    if (!same_layout(shown, width, height, dac)) {
        shown.width = width;
        shown.height = height;
        shown.pixels.assign(pixels, pixels + std::size_t(width) * std::size_t(height));
        shown.dac = dac;
        return {Rect{0, 0, width, height}};
    }
    std::vector<Rect> areas = areas_between(pixels, shown.pixels.data(), width, height);
    for (const Rect& r : areas)
        for (int y = r.y; y < r.y + r.h; ++y) {
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(r.x);
            std::memcpy(&shown.pixels[at], pixels + at, std::size_t(r.w));
        }
    return areas;
}

}  // namespace pc
