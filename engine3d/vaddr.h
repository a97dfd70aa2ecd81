// The screen both engines draw into: the segment of the program's virtual screen.
// Programs use this very variable as their Vaddr.
#pragma once

#include <cstdint>

namespace engine3d {

inline std::uint16_t Vaddr = 0;

}  // namespace engine3d
