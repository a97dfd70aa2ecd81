// One-bit images: hand-drawn letters, text set from them, and the 2× smoothing scaler.
#pragma once

#include <string_view>
#include <vector>

namespace sampledata {

struct Bitmap {
    Bitmap(int w, int h) : width(w), height(h), bits(std::size_t(w * h), false) {}

    // Set or not; every point outside the bitmap is not set.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bits[std::size_t(y * width + x)];
    }
    void set(int x, int y) { bits[std::size_t(y * width + x)] = true; }

    int width, height;
    std::vector<bool> bits;
};

// The 5×7 letter of a character code 32..93; other codes give a blank letter.
Bitmap letter_bitmap(char code);

// Letters side by side with `gap` blank columns between them.
Bitmap text_bitmap(std::string_view text, int gap);

// Twice the size, diagonals smoothed (each pixel becomes four; a corner takes the
// neighbours' value where two of them agree and the opposite two do not).
Bitmap scale2x(const Bitmap& in);

}  // namespace sampledata
