// The float engine's fill: each row is cut with the polygon's four edges.
#include <algorithm>
#include <cstdint>

#include "GFX2/GFX2.h"
#include "engine3d/float_engine.h"

namespace engine3d {

namespace {
constexpr int kLastRow = 199;
constexpr int kLastColumn = 319;

struct Edge {
    int xa, ya, xb, yb;
};
}  // namespace

void DrawPoly(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
              std::int16_t x3, std::int16_t y3, std::int16_t x4, std::int16_t y4,
              std::uint8_t Col, std::uint16_t Where) {
    int mny = std::max(int(std::min({y1, y2, y3, y4})), 0);
    int mxy = std::min(int(std::max({y1, y2, y3, y4})), kLastRow);
    if (mny > kLastRow || mxy < 0) return;
    const Edge edges[] = {{x4, y4, x1, y1}, {x1, y1, x2, y2}, {x2, y2, x3, y3}, {x3, y3, x4, y4}};
    for (int yc = mny; yc < mxy; ++yc) {
        int mnx = kLastColumn + 1;
        int mxx = -1;
        for (const Edge& e : edges) {
            if (e.ya == e.yb || yc < std::min(e.ya, e.yb) || yc > std::max(e.ya, e.yb)) continue;
            // The product can pass 32 bits for corners far off the screen.
            const int x = int(std::int64_t(yc - e.ya) * (e.xb - e.xa) / (e.yb - e.ya)) + e.xa;
            mnx = std::min(mnx, x);
            mxx = std::max(mxx, x);
        }
        mnx = std::max(mnx, 0);
        mxx = std::min(mxx, kLastColumn);
        if (mnx <= mxx)
            GFX2::Hline(std::uint16_t(mnx), std::uint16_t(mxx), std::uint16_t(yc), Col, Where);
    }
}

}  // namespace engine3d
