// A run of a 3D menu program read from its trace: every copy to the display, the
// emulated frame it came in and whether a retrace wait came before it.
#pragma once

#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace spin_trace {

struct Copy {
    long frame;
    bool after_retrace;  // a retrace wait since the copy before
};

inline std::vector<Copy> copies(const scenario::Run& r) {
    std::vector<Copy> out;
    bool retrace = false;
    for (const std::string& line : r.trace) {
        const std::size_t space = line.find(' ');
        const std::string event = line.substr(space + 1);
        if (event == "retrace") {
            retrace = true;
        } else if (event.rfind("flip ", 0) == 0) {
            out.push_back({long(scenario::frame_of(line)), retrace});
            retrace = false;
        }
    }
    return out;
}

// The colours that a frame's rows first .. last hold.
inline std::vector<bool> colours_on_rows(const pc::Frame& f, int first, int last) {
    std::vector<bool> seen(256);
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < f.width; ++x) seen[scenario::pixel(f, x, y)] = true;
    return seen;
}

// Whether rows first .. last of two frames are equal.
inline bool rows_equal(const pc::Frame& a, const pc::Frame& b, int first, int last) {
    for (int y = first; y <= last; ++y)
        for (int x = 0; x < a.width; ++x)
            if (scenario::pixel(a, x, y) != scenario::pixel(b, x, y)) return false;
    return true;
}

}  // namespace spin_trace
