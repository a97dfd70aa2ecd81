// Every program/file pair, with bad files in the file's place. What cannot be opened
// gives the program's outcome for a missing file; a file that ends early, or fails to
// read, gives the outcome of a whole file whose unread rest is blank (zero bytes, or '0'
// pattern characters in bkg.dat); bytes past what the program reads change nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "tests/scenario/scenario.h"

namespace {

namespace fs = std::filesystem;

struct Reader {
    const char* program;
    const char* file;
    const char* keys;        // end the run soon after the file is read
    const char* capture_at;  // frames that show what was read
    bool text;               // a pattern file: line ends stay when the rest is blanked
    // When the file cannot be opened: null for the fatal end ("Error opening file NAME\n",
    // exit 1), else the line the program prints as it goes on without the file.
    const char* not_found;
};

const Reader kReaders[] = {
    {"fadeswap", "from.cel", "x", "flip,mode", false, nullptr},
    {"fadeswap", "to.cel", "x", "flip,mode", false, nullptr},
    {"fadeswapb", "from.cel", "x", "flip,mode", false, nullptr},
    {"fadeswapb", "to.cel", "x", "flip,mode", false, nullptr},
    {"fadehalf", "to.cel", "x x", "flip,mode", false, nullptr},
    {"fadeloop", "from.cel", "x", "flip,mode", false, nullptr},
    {"fadeloop", "to.cel", "x", "flip,mode", false, nullptr},
    {"mergepic", "from.cel", "x", "flip,mode", false, nullptr},
    {"zoompic", "from.cel", "x", "60,150,mode", false, nullptr},
    {"zoomtrail", "from.cel", "x", "60,150,mode", false, nullptr},
    {"starflylogo", "side1.cel", "Esc", "mode", false, nullptr},
    {"plasmafx", "bkg.dat", "y y x x", "30,90,mode", true, nullptr},
    {"fontscroll", "MOSSBANK.FNT", "x x", "200,mode", false,
     "MossBank.FNT from KALIGRO not found in current directory.\n"},
    {"fontscroll", "PALLETTE.COL", "x x", "200,mode", false,
     "Pallette.COL from KALIGRO not found in current directory.\n"},
};

const char* const kSampleFiles[] = {"from.cel", "to.cel", "side1.cel", "bkg.dat", "MOSSBANK.FNT", "PALLETTE.COL"};

std::string missing_line(const Reader& r) {
    return r.not_found ? r.not_found : "Error opening file " + std::string(r.file) + "\n";
}

std::string sample(const Reader& r) {
    std::ifstream in(scenario::data_dir() + "/" + r.file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What a byte the program could not read counts as.
char blank(const Reader& r, char byte) {
    if (!r.text) return '\0';
    return byte == '\r' || byte == '\n' ? byte : '0';
}

// The first n bytes of the sample file, then its rest blanked: what the program must
// make of a file that holds only those n bytes.
std::string whole_with_blank_rest(const Reader& r, std::size_t n) {
    std::string bytes = sample(r);
    for (std::size_t i = n; i < bytes.size(); ++i) bytes[i] = blank(r, bytes[i]);
    return bytes;
}

// Half of the sample up to its last byte that is not blank, so that both the part read
// and the part lost show.
std::size_t short_length(const Reader& r) {
    const std::string bytes = sample(r);
    std::size_t used = bytes.size();
    while (used > 0 && bytes[used - 1] == blank(r, bytes[used - 1])) --used;
    return used / 2;
}

// A folder with the sample files, the reader's file replaced by `place` (which makes
// what stands at that path).
template <class Place>
scenario::Run run_with(const Reader& r, const std::string& tag, Place place) {
    const std::string dir = scenario::temp_dir(std::string(r.program) + "-" + tag);
    for (const char* name : kSampleFiles)
        if (name != std::string_view(r.file)) scenario::copy_data_files(dir, {name});
    place(dir + "/" + r.file);
    scenario::Run run = scenario::run({.program = r.program,
                                       .keys = r.keys,
                                       .capture_at = r.capture_at,
                                       .env = {{"PC_TIME", "12:00:00"}, {"PC_BUDGET", "120"}},
                                       .workdir = dir});
    fs::remove_all(dir);
    return run;
}

scenario::Run run_holding(const Reader& r, const std::string& tag, const std::string& bytes) {
    return run_with(r, tag, [&](const std::string& path) { scenario::write_file(path, bytes); });
}

// What tells two runs apart, or "" when they ran alike: status, transcript, trace, frames.
std::string difference(const scenario::Run& a, const scenario::Run& b) {
    if (a.status != b.status) return "status " + std::to_string(a.status) + " vs " + std::to_string(b.status);
    if (a.out != b.out) return "transcript\n" + a.out + "\nvs\n" + b.out;
    if (a.err != b.err) return "stderr\n" + a.err + "\nvs\n" + b.err;
    for (std::size_t i = 0; i < std::min(a.trace.size(), b.trace.size()); ++i)
        if (a.trace[i] != b.trace[i])
            return "trace line " + std::to_string(i) + ": " + a.trace[i] + " vs " + b.trace[i];
    if (a.trace.size() != b.trace.size())
        return "trace length " + std::to_string(a.trace.size()) + " vs " + std::to_string(b.trace.size());
    if (a.captures.size() != b.captures.size())
        return "captures " + std::to_string(a.captures.size()) + " vs " + std::to_string(b.captures.size());
    for (std::size_t i = 0; i < a.captures.size(); ++i) {
        const pc::Frame &fa = a.captures[i].frame, &fb = b.captures[i].frame;
        if (a.captures[i].name != b.captures[i].name || fa.pixels != fb.pixels || fa.dac != fb.dac)
            return "capture " + a.captures[i].name + " vs " + b.captures[i].name;
    }
    return "";
}

enum class Case {
    missing, directory, empty, one_byte, short_file, exact, longer, huge_sparse, read_error, fifo, dev_zero,
    dev_urandom
};

struct Made {
    Case kind;
    const char* name;
};

const Made kCases[] = {
    {Case::missing, "missing"},   {Case::directory, "directory"},     {Case::empty, "empty"},
    {Case::one_byte, "one_byte"}, {Case::short_file, "short"},        {Case::exact, "exact"},
    {Case::longer, "long"},       {Case::huge_sparse, "huge_sparse"}, {Case::read_error, "read_error"},
    {Case::fifo, "fifo"},         {Case::dev_zero, "dev_zero"},       {Case::dev_urandom, "dev_urandom"},
};

// Makes the case at path.
void make(const Reader& r, Case kind, const std::string& path) {
    switch (kind) {
    case Case::missing: break;
    case Case::directory: fs::create_directory(path); break;
    case Case::empty: scenario::write_file(path, ""); break;
    case Case::one_byte: scenario::write_file(path, sample(r).substr(0, 1)); break;
    case Case::short_file: scenario::write_file(path, sample(r).substr(0, short_length(r))); break;
    case Case::exact: scenario::write_file(path, sample(r)); break;
    case Case::longer: scenario::write_file(path, sample(r) + std::string(4096, '\xFF')); break;
    case Case::huge_sparse:
        scenario::write_file(path, sample(r));
        fs::resize_file(path, std::uintmax_t(1) << 30);
        break;
    // Opens as a regular file, and fails to read at the low offsets, also for root.
    case Case::read_error: fs::create_symlink("/proc/self/mem", path); break;
    case Case::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;      // no writer ever comes
    case Case::dev_zero: fs::create_symlink("/dev/zero", path); break;
    case Case::dev_urandom: fs::create_symlink("/dev/urandom", path); break;
    }
}

void PrintTo(const Reader& r, std::ostream* out) { *out << r.program << " " << r.file; }
void PrintTo(const Made& m, std::ostream* out) { *out << m.name; }

class BadFile : public testing::TestWithParam<std::tuple<Reader, Made>> {};

TEST_P(BadFile, GivesTheProgramsOutcome) {
    const auto& [reader, made] = GetParam();
    const scenario::Run run =
        run_with(reader, made.name, [&](const std::string& path) { make(reader, made.kind, path); });
    switch (made.kind) {
    case Case::missing:
        EXPECT_EQ(run.status, reader.not_found ? 0 : 1) << run.err;
        EXPECT_NE(run.out.find(missing_line(reader)), std::string::npos) << run.out;
        if (!reader.not_found) {
            EXPECT_TRUE(run.out.ends_with(missing_line(reader))) << run.out;
            ASSERT_FALSE(run.events("mode").empty());
            EXPECT_NE(run.events("mode").back().find("mode 03"), std::string::npos);
        }
        break;
    case Case::directory:
    case Case::fifo:
    case Case::dev_zero:
    case Case::dev_urandom: {
        const scenario::Run missing = run_with(reader, "missing", [](const std::string&) {});
        EXPECT_EQ(difference(run, missing), "");
        break;
    }
    case Case::empty:
    case Case::read_error:
        EXPECT_EQ(difference(run, run_holding(reader, "blank", whole_with_blank_rest(reader, 0))), "");
        break;
    case Case::one_byte:
        EXPECT_EQ(difference(run, run_holding(reader, "blank", whole_with_blank_rest(reader, 1))), "");
        break;
    case Case::short_file: {
        const std::size_t n = short_length(reader);
        EXPECT_EQ(difference(run, run_holding(reader, "blank", whole_with_blank_rest(reader, n))), "");
        // Both halves count: the bytes read show, and so does the blank rest.
        EXPECT_NE(difference(run, run_holding(reader, "exact", sample(reader))), "");
        EXPECT_NE(difference(run, run_holding(reader, "blank", whole_with_blank_rest(reader, 0))), "");
        break;
    }
    case Case::exact:
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.find(missing_line(reader)), std::string::npos) << run.out;
        break;
    case Case::longer:
    case Case::huge_sparse:
        EXPECT_EQ(difference(run, run_holding(reader, "exact", sample(reader))), "");
        break;
    }
}

std::string test_name(const testing::TestParamInfo<std::tuple<Reader, Made>>& info) {
    const auto& [reader, made] = info.param;
    std::string file = reader.file;
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return std::string(reader.program) + "_" + file + "_" + made.name;
}

INSTANTIATE_TEST_SUITE_P(Pairs, BadFile, testing::Combine(testing::ValuesIn(kReaders), testing::ValuesIn(kCases)),
                         test_name);

}  // namespace
