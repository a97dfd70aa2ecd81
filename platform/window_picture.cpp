#include "platform/window_picture.h"

#include <algorithm>
#include <cstring>

namespace pc {

void to_rgb(const Frame& frame, RgbPicture& picture) {
    std::uint32_t colours[256];
    for (std::size_t i = 0; i < 256; ++i) {
        const std::uint8_t* rgb = &frame.dac[i * 3];
        colours[i] = 0xFF000000u | std::uint32_t(dac_to_8bit(rgb[0])) << 16 |
                     std::uint32_t(dac_to_8bit(rgb[1])) << 8 | dac_to_8bit(rgb[2]);
    }
    picture.width = frame.width;
    picture.height = frame.height;
    picture.pixels.resize(frame.pixels.size());
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) picture.pixels[i] = colours[frame.pixels[i]];
}

std::vector<Rect> changed_areas(const RgbPicture& now, const RgbPicture& before) {
    if (now.width != before.width || now.height != before.height)
        return {Rect{0, 0, now.width, now.height}};
    std::vector<Rect> areas;
    bool open = false;  // the last area reaches the row above
    const std::size_t row_bytes = std::size_t(now.width) * sizeof(std::uint32_t);
    for (int y = 0; y < now.height; ++y) {
        const std::uint32_t* a = now.row(y);
        const std::uint32_t* b = before.row(y);
        if (std::memcmp(a, b, row_bytes) == 0) {
            open = false;
            continue;
        }
        int left = 0, right = now.width;
        while (a[left] == b[left]) ++left;
        while (a[right - 1] == b[right - 1]) --right;
        if (!open) {
            areas.push_back(Rect{left, y, right - left, 1});
            open = true;
            continue;
        }
        Rect& area = areas.back();
        const int end = std::max(area.x + area.w, right);
        area.x = std::min(area.x, left);
        area.w = end - area.x;
        ++area.h;
    }
    return areas;
}

}  // namespace pc
