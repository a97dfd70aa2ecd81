/*
 * Starts a program in a child process, sends its output and trace to files in a new folder, then
 * reads those files back into a Run. Settings travel to the child as environment variables, so the
 * whole map is built before the fork. A capture is two files with one stem, an indexed PNG for the
 * pixels and a .dac for the palette. The Run lookups scan what was read in order and return
 * pointers into its captures, which last no longer than that vector.
 */
#include "tests/scenario/scenario.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace scenario {

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty string, not an error; callers that need content must
// check for it.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

pc::Frame read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw std::runtime_error("cannot read " + path);
    // The begin call sets format from the file, so this test must come before the next line
    // replaces it with the wanted output format.
    if (!(image.format & PNG_FORMAT_FLAG_COLORMAP)) throw std::runtime_error(path + " is not indexed");
    image.format = PNG_FORMAT_RGB_COLORMAP;
    pc::Frame f;
    f.width = int(image.width);
    f.height = int(image.height);
    f.pixels.resize(std::size_t(f.width * f.height));
    // libpng needs room for the colour map of an indexed image, but it is dropped here: the
    // frame's palette comes from the .dac file.
    std::vector<std::uint8_t> colormap(3 * 256);
    if (!png_image_finish_read(&image, nullptr, f.pixels.data(), 0, colormap.data()))
        throw std::runtime_error("cannot decode " + path);
    return f;
}

std::vector<Capture> read_captures(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".png") names.push_back(entry.path().stem().string());
    // Directory order is unspecified. Sorting by name restores the order of the zero-padded
    // leading numbers, on which first() and last() depend.
    std::sort(names.begin(), names.end());
    std::vector<Capture> captures;
    for (const std::string& name : names) {
        Capture c;
        c.name = name;
        // For 0003-key-f000012 the dashes are at 4 and 8, giving event "key" and frame 12. The
        // search from the end matters for the event "frame", whose own "-f" comes earlier.
        const auto dash1 = name.find('-'), dash2 = name.rfind("-f");
        c.event = name.substr(dash1 + 1, dash2 - dash1 - 1);
        c.frame_number = std::stoull(name.substr(dash2 + 2));
        c.frame = read_png(dir + "/" + name + ".png");
        const std::string dac = slurp(dir + "/" + name + ".dac");
        // Three bytes for each of 256 colours. This guards the fixed-size copy below and also
        // catches a missing file, which reads as empty.
        if (dac.size() != 768) throw std::runtime_error(name + ".dac is not 768 bytes");
        std::memcpy(c.frame.dac.data(), dac.data(), 768);
        captures.push_back(std::move(c));
    }
    return captures;
}

std::atomic<int> g_counter{0};

}  // namespace

std::vector<std::string> Run::events(const std::string& event) const {
    std::vector<std::string> found;
    for (const std::string& line : trace) {
        const auto space = line.find(' ');
        if (space == std::string::npos) continue;
        const auto end = line.find(' ', space + 1);
        // Compares the whole second word: in "F12 key 27" it is the 3 characters from position 4.
        // Without a second space the word runs to the end of the line.
        if (line.compare(space + 1, end == std::string::npos ? std::string::npos : end - space - 1,
                         event) == 0)
            found.push_back(line);
    }
    return found;
}

const Capture* Run::first(const std::string& event) const {
    for (const Capture& c : captures)
        if (c.event == event) return &c;
    return nullptr;
}

const Capture* Run::last(const std::string& event) const {
    const Capture* found = nullptr;
    for (const Capture& c : captures)
        if (c.event == event) found = &c;
    return found;
}

const Capture* Run::at_frame(std::uint64_t frame) const {
    for (const Capture& c : captures)
        if (c.event == "frame" && c.frame_number == frame) return &c;
    return nullptr;
}

std::vector<std::string> Run::lifecycle(const std::vector<std::string>& with_argument,
                                        const std::vector<std::string>& bare) const {
    auto listed = [](const std::vector<std::string>& events, const std::string& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    };
    std::vector<std::string> seen;
    for (const std::string& line : trace) {
        std::istringstream words(line);
        std::string frame, event, argument;
        words >> frame >> event >> argument;
        // An event in both lists is reported with its argument, since this list is tried first.
        if (listed(with_argument, event)) seen.push_back(event + " " + argument);
        else if (listed(bare, event)) seen.push_back(event);
    }
    return seen;
}

// Skips the leading letter; stoull stops at the space and throws if no digits follow.
std::uint64_t frame_of(const std::string& trace_line) { return std::stoull(trace_line.substr(1)); }

// The match must start at the line's first space, so the same word among the arguments doesn't
// count. Unlike events(), "key" also matches "F5 keys".
bool is_event(const std::string& trace_line, const std::string& event) {
    return trace_line.find(" " + event) == trace_line.find(' ');
}

std::string temp_dir(const std::string& tag) {
    const char* base = std::getenv("TEST_TMPDIR");
    // The process id separates test processes running at once, the counter separates calls within
    // one.
    fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) /
                   ("scenario-" + std::to_string(::getpid()) + "-" +
                    std::to_string(g_counter++) + "-" + tag);
    // Process ids get reused, so a folder of this name may remain from an earlier run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

std::string data_dir() { return PC_DATA_DIR; }

void copy_data_files(const std::string& dir, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        fs::copy_file(fs::path(data_dir()) / n, fs::path(dir) / n,
                      fs::copy_options::overwrite_existing);
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

Run run(const Options& options) {
    const fs::path program(options.program);
    const std::string work = temp_dir(program.filename().string());
    const std::string capture_dir = work + "/captures";
    const std::string trace_file = work + "/trace.txt";
    const std::string out_file = work + "/stdout.txt";
    const std::string err_file = work + "/stderr.txt";
    std::map<std::string, std::string> env = options.env;
    // Set after the copy of options.env, so these two override it, while PC_BUDGET is only a
    // default.
    env["PC_HEADLESS"] = "1";
    env["PC_KEYS"] = options.keys;
    if (!env.count("PC_BUDGET")) env["PC_BUDGET"] = "300";
    if (!options.capture_at.empty()) {
        env["PC_CAPTURE"] = capture_dir;
        env["PC_CAPTURE_AT"] = options.capture_at;
    }
    if (options.trace) env["PC_TRACE"] = trace_file;
    // A bare name is looked up in the bin folder. A relative path with a folder in it is resolved
    // from cwd, because the child changes folder before execl.
    const std::string binary =
        program.has_parent_path() ? options.program : std::string(PC_BIN_DIR) + "/" + options.program;
    const std::string cwd = options.workdir.empty() ? data_dir() : options.workdir;

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (!std::freopen(out_file.c_str(), "w", stdout) || !std::freopen(err_file.c_str(), "w", stderr))
            ::_exit(127);
        if (::chdir(cwd.c_str()) != 0) {
            std::fprintf(stderr, "scenario: cannot enter %s\n", cwd.c_str());
            ::_exit(127);
        }
        // Done in the child, so the test process keeps its own environment; other inherited
        // variables stay set.
        for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
        ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails, as success replaces this process image.
        std::fprintf(stderr, "scenario: cannot run %s\n", binary.c_str());
        ::_exit(127);
    }
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    Run r;
    // Death by signal is reported the shell's way: signal 11 gives 139.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    r.out = slurp(out_file);
    r.err = slurp(err_file);
    if (options.trace) {
        std::istringstream lines(slurp(trace_file));
        for (std::string line; std::getline(lines, line);) r.trace.push_back(line);
    }
    // The folder isn't created here, so its absence leaves captures empty.
    if (!options.capture_at.empty() && fs::exists(capture_dir)) r.captures = read_captures(capture_dir);
    return r;
}

}  // namespace scenario
