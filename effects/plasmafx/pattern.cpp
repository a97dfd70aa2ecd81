// The background pattern file: one line a row of blocks. A short line leaves the rest
// of its row empty, the rest of a long line is skipped, rows past the end stay empty.
#include "effects/plasmafx/plasmafx.h"

namespace plasmafx {

std::uint8_t bkg[kRows][kColumns];

void readbkg(pc::File& file) {
    for (auto& row : bkg) {
        int column = 0;
        int c;
        while ((c = pc::fgetc(file)) != EOF && c != '\n') {
            if (column < kColumns && c != '0') row[column] = std::uint8_t(c - 28);
            ++column;
        }
        if (c == EOF) return;
    }
}

}  // namespace plasmafx
