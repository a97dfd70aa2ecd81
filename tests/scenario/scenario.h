// Runs a program binary headless, as a user of the harness would, and collects what it
// left: exit status, transcript, stderr, trace lines and captured frames.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/frame.h"

namespace scenario {

struct Capture {
    std::string name;   // e.g. 0003-key-f000012
    std::string event;  // frame, flip, key, mode, exit
    std::uint64_t frame_number = 0;
    pc::Frame frame;    // pixels from the PNG, DAC from the .dac file
};

struct Run {
    int status = -1;
    std::string out;  // the console transcript
    std::string err;
    std::vector<std::string> trace;
    std::vector<Capture> captures;

    // Trace lines whose event (the word after the frame number) is `event`.
    std::vector<std::string> events(const std::string& event) const;
    const Capture* first(const std::string& event) const;
    const Capture* last(const std::string& event) const;
    // The capture taken at that frame number (event "frame"), or null.
    const Capture* at_frame(std::uint64_t frame) const;
    // The program's life from its trace: the events of with_argument as "event firstarg",
    // those of bare as "event", in the order they came.
    std::vector<std::string> lifecycle(const std::vector<std::string>& with_argument,
                                       const std::vector<std::string>& bare) const;
};

// The frame number of a trace line: "F123 event args" -> 123.
std::uint64_t frame_of(const std::string& trace_line);
// Whether the trace line's text after the frame number begins with event.
bool is_event(const std::string& trace_line, const std::string& event);

struct Options {
    std::string program = {};                     // a program in the build's bin folder, or a path
    std::string keys = {};                        // PC_KEYS
    std::string capture_at = {};                  // PC_CAPTURE_AT; captures are read back
    std::map<std::string, std::string> env = {};  // PC_BUDGET, PC_FAIL_ALLOC, ...
    std::string workdir = {};                     // defaults to the sample-data folder
    bool trace = true;
};

Run run(const Options& options);

// A fresh empty folder under the test's temporary space.
std::string temp_dir(const std::string& tag);
// The sample-data folder the build writes.
std::string data_dir();
// Copies named files of the sample-data folder into dir.
void copy_data_files(const std::string& dir, const std::vector<std::string>& names);
void write_file(const std::string& path, const std::string& bytes);

// Pixel (x, y) of a frame.
inline std::uint8_t pixel(const pc::Frame& f, int x, int y) {
    return f.pixels[std::size_t(y * f.width + x)];
}

}  // namespace scenario
