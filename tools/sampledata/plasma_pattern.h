// The plasma's background pattern: 50 lines of 80 block characters, CR LF line ends.
#pragma once

#include <string>

namespace sampledata {

constexpr int kPatternColumns = 80, kPatternLines = 50;

// '0' leaves a block as it is; another character c shifts its colour by c - 28.
std::string make_plasma_pattern();

}  // namespace sampledata
