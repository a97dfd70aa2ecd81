// The picture scaled into the window: the largest centred 4:3 box, black bars around it,
// and every source pixel kept at every size. Each output pixel is the average of the
// source pixels it covers, weighted by how much of it each one covers: a plain copy at
// whole-number factors and inside a source pixel, a blend only where an output pixel
// straddles the boundary between source pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame.h"

namespace pc {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The largest 4:3 rectangle centred in a w x h output.
Rect letterbox(int w, int h);

class Scaler {
public:
    // Lays a source of source_w x source_h pixels out in an output of output_w x output_h.
    void layout(int source_w, int source_h, int output_w, int output_h);
    // Where the picture goes in the output.
    const Rect& box() const { return box_; }
    int source_width() const { return columns_.source; }
    int source_height() const { return rows_.source; }

    // Writes the output pixels that the source area `changed` reaches (the whole box for the
    // whole source) into `out` (the output's pixels, `pitch` pixels a row), in the colours
    // of the source's colour numbers. Returns the output rectangle written.
    Rect draw(const Frame& source, const Colours& colours, const Rect& changed, std::uint32_t* out,
              int pitch);

private:
    // How the output pixels of one axis take from the source pixels.
    struct Taps {
        int source = 0;
        int output = 0;
        // Per output pixel: the first source pixel it covers, how many it covers, and
        // where their weights (out of 256, adding up to 256) start in `weights`.
        std::vector<std::uint16_t> first;
        std::vector<std::uint16_t> count;
        std::vector<std::uint32_t> offset;
        std::vector<std::uint16_t> weights;
        // Per source pixel: the output pixels it reaches, [reach_begin, reach_end).
        std::vector<int> reach_begin;
        std::vector<int> reach_end;
        int most = 1;  // the largest count
        // The same as runs, when the source pixels get wider (every output pixel covers at
        // most two, and one that covers two ends the run of the first): per source pixel,
        // its first output pixel, how many output pixels copy it, and the weight of the one
        // after them that blends it with the next (0 when there is none).
        bool runs = false;
        int longest = 0;  // the longest run
        int factor = 0;   // a whole-number factor: each source pixel copied this many times
        std::vector<int> run_start;
        std::vector<std::uint16_t> copies;
        std::vector<std::uint16_t> blend_weight;
        std::vector<std::uint16_t> step;            // copies, and 1 for a blend
        std::vector<std::uint16_t> component_weight;  // blend_weight once for each component

        void build(int source_pixels, int output_pixels);
        // The output pixels that source pixels [begin, end) reach, as [*lo, *hi).
        void reach(int begin, int end, int* lo, int* hi) const;

    private:
        void build_runs();
    };

    // Source row `src` scaled across output columns [x0, x1) of row_.
    void scale_row(const std::uint32_t* src, int x0, int x1);
    // The colours of source row y across the columns of the draw under way, looked up once:
    // a row of colours indexed by source column.
    const std::uint32_t* colours_of_row(int y);
    // Source rows [first, first + n) blended with the weights of one output row, across
    // the draw's columns, into mixed_.
    void mix_rows(int first, int n, const std::uint16_t* weights);

    Rect box_;
    Taps columns_;
    Taps rows_;
    // The draw under way: its source and colours, the columns looked up, and the last rows
    // looked up (as many as an output row covers), row y in slot y % rows_.most.
    const Frame* source_ = nullptr;
    const Colours* colours_ = nullptr;
    int c0_ = 0, c1_ = 0;
    std::vector<std::uint32_t> looked_up_;
    std::vector<int> looked_up_row_;
    std::vector<std::uint32_t> mixed_;
    std::vector<std::uint32_t> edges_;  // per source pixel of a row, its blend with the next
    std::vector<std::uint32_t> row_;    // the output row being drawn
};

}  // namespace pc
