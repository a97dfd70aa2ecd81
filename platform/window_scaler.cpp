#include "platform/window_scaler.h"

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pc {

namespace {

// a * w + b * (256 - w) for each 8-bit component, rounded.
inline std::uint32_t blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb = ((a & 0xFF00FF) * w + (b & 0xFF00FF) * v + 0x800080) >> 8;
    const std::uint32_t ag = ((a >> 8) & 0xFF00FF) * w + ((b >> 8) & 0xFF00FF) * v + 0x800080;
    return (rb & 0xFF00FF) | (ag & 0xFF00FF00);
}

// The weighted sum of n pixels, pixel k read by at(k); the weights add up to 256.
template <class At>
inline std::uint32_t blend_n(At at, const std::uint16_t* weights, int n) {
    std::uint32_t rb = 0x800080, ag = 0x800080;
    for (int k = 0; k < n; ++k) {
        const std::uint32_t p = at(k);
        rb += (p & 0xFF00FF) * weights[k];
        ag += ((p >> 8) & 0xFF00FF) * weights[k];
    }
    return ((rb >> 8) & 0xFF00FF) | (ag & 0xFF00FF00);
}

// Blends of pixel runs a and b, one component at a time (loops the compiler vectorises):
// with one weight for all, or a weight for each component.
void blend_rows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w,
                std::uint32_t* out, int pixels) {
    const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
    auto* po = reinterpret_cast<std::uint8_t*>(out);
    const auto wa = std::uint16_t(w), wb = std::uint16_t(256 - w);
    for (int k = 0; k < pixels * 4; ++k)
        po[k] = std::uint8_t(std::uint16_t(pa[k] * wa + pb[k] * wb + 128) >> 8);
}

void blend_rows(const std::uint32_t* a, const std::uint32_t* b, const std::uint16_t* w,
                std::uint32_t* out, int pixels) {
    const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
    const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
    auto* po = reinterpret_cast<std::uint8_t*>(out);
    for (int k = 0; k < pixels * 4; ++k)
        po[k] = std::uint8_t(std::uint16_t(pa[k] * w[k] + pb[k] * std::uint16_t(256 - w[k]) + 128) >> 8);
}

// Four pixels stored at once.
struct Quad {
    std::uint32_t p[4];
};

// Each of n source pixels copied k times.
void replicate(const std::uint32_t* src, int n, int k, std::uint32_t* out) {
    int i = 0;
    switch (k) {
    case 1:
        std::memcpy(out, src, std::size_t(n) * sizeof *out);
        return;
    case 2:
        for (; i + 2 <= n; i += 2, out += 4) {
            const Quad q{{src[i], src[i], src[i + 1], src[i + 1]}};
            std::memcpy(out, &q, sizeof q);
        }
        break;
    case 3:
        for (; i + 4 <= n; i += 4, out += 12) {
            const std::uint32_t a = src[i], b = src[i + 1], c = src[i + 2], d = src[i + 3];
            const Quad q[3] = {{{a, a, a, b}}, {{b, b, c, c}}, {{c, d, d, d}}};
            std::memcpy(out, q, sizeof q);
        }
        break;
    case 4:
        for (; i < n; ++i, out += 4) {
            const Quad q{{src[i], src[i], src[i], src[i]}};
            std::memcpy(out, &q, sizeof q);
        }
        break;
    default:
        break;
    }
    for (; i < n; ++i, out += k) std::fill_n(out, k, src[i]);
}

#if defined(__SSE2__)
// A few pixels (the part-lines at the ends of a row) in moves of four, the last one
// overlapping the one before; a string move's start-up costs more than that.
void copy_few(std::uint32_t* to, const std::uint32_t* from, std::size_t n) {
    if (n < 4) {
        if (n & 2) std::memcpy(to, from, 2 * sizeof *to), to += 2, from += 2;
        if (n & 1) *to = *from;
        return;
    }
    auto move4 = [&](std::size_t k) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    };
    for (std::size_t k = 0; k + 4 < n; k += 4) move4(k);
    move4(n - 4);
}
#endif

// n pixels copied into the window's pixels, which the display server reads next (from the
// image shared with it): whole cache lines are stored past the cache, so that none is
// fetched first only to be overwritten (a line stored so in part costs more than it saves).
void copy_out(std::uint32_t* to, const std::uint32_t* from, std::size_t n) {
#if defined(__SSE2__)
    constexpr std::size_t kLine = 64 / sizeof *to;
    const std::size_t into_line = reinterpret_cast<std::uintptr_t>(to) / sizeof *to % kLine;
    const std::size_t head = (kLine - into_line) % kLine;
    if (n >= head + kLine) {
        copy_few(to, from, head);
        to += head, from += head, n -= head;
        for (; n >= kLine; n -= kLine, to += kLine, from += kLine)
            for (std::size_t k = 0; k < kLine; k += 4)
                _mm_stream_si128(reinterpret_cast<__m128i*>(to + k),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k)));
    }
    copy_few(to, from, n);
#else
    std::memcpy(to, from, n * sizeof *to);
#endif
}

}  // namespace

Rect letterbox(int w, int h) {
    if (w * 3 > h * 4) {
        int pw = (h * 4 + 1) / 3;
        return Rect{(w - pw) / 2, 0, pw, h};
    }
    int ph = (w * 3 + 2) / 4;
    return Rect{0, (h - ph) / 2, w, ph};
}

// Output pixel o covers [o * S, (o + 1) * S) and source pixel i covers [i * O, (i + 1) * O)
// in units of 1 / (S * O) of the axis; an output pixel takes from each source pixel the
// share of itself that the source pixel covers.
void Scaler::Taps::build(int source_pixels, int output_pixels) {
    source = std::max(source_pixels, 0);
    output = std::max(output_pixels, 0);
    first.assign(std::size_t(output), 0);
    count.assign(first.size(), 0);
    offset.assign(first.size(), 0);
    weights.clear();
    reach_begin.assign(std::size_t(source), INT_MAX);
    reach_end.assign(reach_begin.size(), 0);
    most = 1;
    runs = false;
    factor = 0;
    if (source == 0 || output == 0) return;
    const std::int64_t s = source, o_size = output;
    for (int o = 0; o < output; ++o) {
        const std::int64_t lo = o * s, hi = (o + 1) * s;
        std::int64_t covered = 0, given = 0;
        offset[std::size_t(o)] = std::uint32_t(weights.size());
        for (std::int64_t i = lo / o_size; i * o_size < hi; ++i) {
            covered += std::min(hi, (i + 1) * o_size) - std::max(lo, i * o_size);
            const std::int64_t total = (covered * 256 + s / 2) / s;  // weights given so far
            const auto w = std::uint16_t(total - given);
            given = total;
            if (w == 0) continue;  // a sliver that rounds away at either end
            if (count[std::size_t(o)] == 0) first[std::size_t(o)] = std::uint16_t(i);
            ++count[std::size_t(o)];
            weights.push_back(w);
            reach_begin[std::size_t(i)] = std::min(reach_begin[std::size_t(i)], o);
            reach_end[std::size_t(i)] = o + 1;
        }
        most = std::max(most, int(count[std::size_t(o)]));
    }
    build_runs();
}

void Scaler::Taps::build_runs() {
    run_start.assign(std::size_t(source) + 1, output);
    copies.assign(std::size_t(source), 0);
    blend_weight.assign(std::size_t(source), 0);
    for (int o = output - 1; o >= 0; --o) {
        const std::size_t i = first[std::size_t(o)];
        if (count[std::size_t(o)] > 2) return;
        if (count[std::size_t(o)] == 2) {
            if (run_start[i] != output && first[std::size_t(run_start[i])] == i) return;
            blend_weight[i] = weights[offset[std::size_t(o)]];
        } else {
            ++copies[i];
        }
        run_start[i] = o;
    }
    for (int i = source - 1; i >= 0; --i)  // a source pixel no output starts with
        run_start[std::size_t(i)] = std::min(run_start[std::size_t(i)], run_start[std::size_t(i) + 1]);
    longest = 0;
    step.assign(std::size_t(source), 0);
    component_weight.assign(std::size_t(source) * 4, 0);
    for (std::size_t i = 0; i < std::size_t(source); ++i) {
        step[i] = std::uint16_t(run_start[i + 1] - run_start[i]);
        longest = std::max(longest, int(step[i]));
        std::fill_n(&component_weight[i * 4], 4, blend_weight[i]);
    }
    runs = true;
    if (output % source == 0) factor = output / source;
}

void Scaler::Taps::reach(int begin, int end, int* lo, int* hi) const {
    *lo = INT_MAX;
    *hi = 0;
    for (int i = std::max(begin, 0); i < std::min(end, source); ++i) {
        *lo = std::min(*lo, reach_begin[std::size_t(i)]);
        *hi = std::max(*hi, reach_end[std::size_t(i)]);
    }
}

void Scaler::layout(int source_w, int source_h, int output_w, int output_h) {
    box_ = letterbox(output_w, output_h);
    columns_.build(source_w, box_.w);
    rows_.build(source_h, box_.h);
    mixed_.assign(std::size_t(columns_.source), 0);
    edges_.assign(std::size_t(columns_.source), 0);
    row_.assign(std::size_t(box_.w) + 4, 0);  // room for a run's store of four past the end
    looked_up_.assign(std::size_t(rows_.most) * std::size_t(columns_.source), 0);
    looked_up_row_.assign(std::size_t(rows_.most), -1);
}

void Scaler::scale_row(const std::uint32_t* src, int x0, int x1) {
    int i = columns_.first[std::size_t(x0)];
    std::uint32_t* out = row_.data() + x0;
    std::uint32_t* const end = row_.data() + x1;
    if (columns_.factor) {
        replicate(src + i, (x1 - x0) / columns_.factor, columns_.factor, out);
        return;
    }
    if (columns_.runs) {
        // Each source pixel with the next, for the runs that end in a blend.
        const int end_edges = std::min(columns_.first[std::size_t(x1 - 1)] + 1, columns_.source - 1);
        std::uint32_t* edges = edges_.data();
        blend_rows(src + i, src + i + 1, &columns_.component_weight[std::size_t(i) * 4], edges + i,
                   end_edges - i);
        const std::uint16_t* copies = columns_.copies.data();
        const std::uint16_t* step = columns_.step.data();
        if (columns_.longest <= 4) {
            // A run fits one store of four; the next run writes over the rest.
            for (; out < end; ++i) {
                const std::uint32_t c = src[i];
                const Quad q{{c, c, c, c}};
                std::memcpy(out, &q, sizeof q);
                out[copies[i]] = edges[i];
                out += step[i];
            }
            return;
        }
        for (; out < end; ++i) {
            out = std::fill_n(out, copies[i], src[i]);
            if (step[i] > copies[i]) *out++ = edges[i];
        }
        return;
    }
    for (int x = x0; x < x1; ++x) {
        const std::uint32_t* s = src + columns_.first[std::size_t(x)];
        const std::uint16_t* w = &columns_.weights[columns_.offset[std::size_t(x)]];
        const int n = columns_.count[std::size_t(x)];
        row_[std::size_t(x)] =
            n == 1 ? s[0] : n == 2 ? blend(s[0], s[1], w[0]) : blend_n([s](int k) { return s[k]; }, w, n);
    }
}

const std::uint32_t* Scaler::colours_of_row(int y) {
    const std::size_t slot = std::size_t(y % rows_.most);
    std::uint32_t* row = &looked_up_[slot * std::size_t(columns_.source)];
    if (looked_up_row_[slot] != y) {
        looked_up_row_[slot] = y;
        const std::uint8_t* numbers = &source_->pixels[std::size_t(y) * std::size_t(columns_.source)];
        const Colours& colour = *colours_;
        for (int c = c0_, end = c1_; c < end; ++c) row[c] = colour[numbers[c]];
    }
    return row;
}

void Scaler::mix_rows(int first, int n, const std::uint16_t* weights) {
    if (n == 2) {
        const std::uint32_t* a = colours_of_row(first);
        blend_rows(a + c0_, colours_of_row(first + 1) + c0_, weights[0], &mixed_[std::size_t(c0_)],
                   c1_ - c0_);
        return;
    }
    for (int k = 0; k < n; ++k) colours_of_row(first + k);
    const std::size_t width = std::size_t(columns_.source);
    for (int c = c0_; c < c1_; ++c)
        mixed_[std::size_t(c)] = blend_n(
            [&](int k) { return looked_up_[std::size_t((first + k) % rows_.most) * width + std::size_t(c)]; },
            weights, n);
}

Rect Scaler::draw(const Frame& source, const Colours& colours, const Rect& changed, std::uint32_t* out,
                  int pitch) {
    if (source.width != columns_.source || source.height != rows_.source ||
        source.pixels.size() != std::size_t(source.width) * std::size_t(source.height))
        return Rect{};
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    columns_.reach(changed.x, changed.x + changed.w, &x0, &x1);
    rows_.reach(changed.y, changed.y + changed.h, &y0, &y1);
    if (x0 >= x1 || y0 >= y1) return Rect{};
    if (columns_.runs) {  // whole runs
        x0 = columns_.run_start[columns_.first[std::size_t(x0)]];
        x1 = columns_.run_start[std::size_t(columns_.first[std::size_t(x1 - 1)]) + 1];
    }
    source_ = &source;
    colours_ = &colours;
    // The source columns that output columns [x0, x1) take from, and the next one, which a
    // row's blends of each pixel with the next may read.
    c0_ = columns_.first[std::size_t(x0)];
    c1_ = std::min(columns_.first[std::size_t(x1 - 1)] + columns_.count[std::size_t(x1 - 1)] + 1,
                   columns_.source);
    std::fill(looked_up_row_.begin(), looked_up_row_.end(), -1);
    for (int y = y0; y < y1; ++y) {
        const int first = rows_.first[std::size_t(y)];
        const int n = rows_.count[std::size_t(y)];
        const bool again = n == 1 && y > y0 && rows_.count[std::size_t(y - 1)] == 1 &&
                           rows_.first[std::size_t(y - 1)] == first;  // the row above again
        if (!again && n == 1) {
            scale_row(colours_of_row(first), x0, x1);
        } else if (!again) {
            mix_rows(first, n, &rows_.weights[rows_.offset[std::size_t(y)]]);
            scale_row(mixed_.data(), x0, x1);
        }
        copy_out(out + std::ptrdiff_t(box_.y + y) * pitch + box_.x + x0, row_.data() + x0,
                 std::size_t(x1 - x0));
    }
#if defined(__SSE2__)
    _mm_sfence();  // the streamed lines are in memory before the display is told to read them
#endif
    return Rect{box_.x + x0, box_.y + y0, x1 - x0, y1 - y0};
}

}  // namespace pc
