/*
 * Sets the word PLASMA with an outline inside a broken frame on a character grid, then joins the
 * lines into one text.
 */
#include "tools/sampledata/plasma_pattern.h"

#include <vector>

#include "tools/sampledata/bitmap.h"

namespace sampledata {

namespace {

constexpr char kEmpty = '0';
// Code 124 less 28 gives 96; likewise '<' is 60 and gives 32, and 'L' is 76 and gives 48.
constexpr char kLetter = '|';   // shifts by 96 of the 256 colours
constexpr char kOutline = '<';  // by 32
constexpr char kFrame = 'L';    // by 48

// A ring two blocks thick: columns 1, 2, 77 and 78, rows 1, 2, 47 and 48, with the outermost
// blocks left empty.
bool in_frame(int x, int y) {
    const bool outer = x >= 1 && y >= 1 && x < kPatternColumns - 1 && y < kPatternLines - 1;
    const bool inner = x >= 3 && y >= 3 && x < kPatternColumns - 3 && y < kPatternLines - 3;
    return outer && !inner;
}

}  // namespace

std::string make_plasma_pattern() {
    std::vector<std::string> lines(kPatternLines, std::string(kPatternColumns, kEmpty));
    const Bitmap letters = scale2x(text_bitmap("PLASMA", 1));
    const int left = (kPatternColumns - letters.width) / 2, top = (kPatternLines - letters.height) / 2;
    for (int y = 0; y < kPatternLines; ++y) {
        for (int x = 0; x < kPatternColumns; ++x) {
            char& block = lines[std::size_t(y)][std::size_t(x)];
            const int lx = x - left, ly = y - top;
            if (letters.at(lx, ly)) {
                block = kLetter;
            } else if (letters.at(lx - 1, ly) || letters.at(lx + 1, ly) || letters.at(lx, ly - 1) ||
                       letters.at(lx, ly + 1)) {
                // Letters and outline are tested first, so the frame never cuts into them.
                block = kOutline;
            } else if (in_frame(x, y) && (x + y) % 4 != 0) {
                block = kFrame;
            }
        }
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace sampledata
