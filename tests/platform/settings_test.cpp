/*
 * Checks that the PC_ environment variables are taken inside their ranges and refused outside them
 * with a single line and an exit status. kBounds pairs a variable and value with the number
 * expected back, or with a refusal; start_settings does the reading, reading turns an accepted
 * setting into that number, and refusal gives the message to match. A refusal ends the process, so
 * it is checked in a child process.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/exit.h"
#include "platform/machine.h"

namespace {

// A test that sets another variable needs it listed here, or it would stay set for the tests that
// follow.
constexpr const char* kVariables[] = {"PC_HEADLESS", "PC_KEYS",  "PC_BUDGET", "PC_CAPTURE",   "PC_CAPTURE_AT",
                                      "PC_TRACE",    "PC_SPEED", "PC_TIME",   "PC_FAIL_ALLOC"};

// Every setting read as the PC reads them when it starts.
pc::Settings start_settings() {
    const pc::Settings s = pc::Settings::from_environment();
    // The results are dropped: the calls are made for the refusal that a bad string brings.
    pc::key_script(s);
    pc::capture_plan(s);
    // An opened trace is closed at once, so repeated starts do not pile up handles; a null one is
    // passed over.
    if (std::FILE* trace = pc::open_trace(s)) std::fclose(trace);
    return s;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kVariables) unsetenv(v);
    }
    void TearDown() override { SetUp(); }
};

// What an accepted value reads as: the number, the flag, the count of keys or of frames.
double reading(const std::string& variable, const pc::Settings& s) {
    if (variable == "PC_HEADLESS") return s.headless;
    if (variable == "PC_BUDGET") return s.budget_seconds;
    // Unpaced has no speed to report, and -1 lies outside the accepted range, so it cannot be
    // mistaken for one.
    if (variable == "PC_SPEED") return s.paced ? s.speed : -1;  // -1: max
    if (variable == "PC_TIME") return double(s.pinned_time);
    if (variable == "PC_FAIL_ALLOC") return double(s.fail_alloc);
    if (variable == "PC_KEYS") return double(pc::key_script(s).size());
    if (variable == "PC_CAPTURE_AT") {
        const pc::CapturePlan plan = pc::capture_plan(s);
        // A flag adds 1, so 1000000000,flip,key,mode,exit reads as one frame and four flags, 5.
        return double(plan.frames.size() + plan.flip + plan.key + plan.mode + plan.exit);
    }
    ADD_FAILURE() << variable;
    return 0;
}

// The one line a refused value gives, up to the value itself.
std::string refusal(const std::string& variable) {
    if (variable == "PC_HEADLESS") return "PC_HEADLESS must be 0 or 1";
    // These texts are used as regular expressions, hence the escaped brackets.
    if (variable == "PC_BUDGET") return "PC_BUDGET must be a number of seconds above 0, at most 604800 \\(7 days\\)";
    if (variable == "PC_SPEED") return "PC_SPEED must be max or a number from 0.01 to 100";
    if (variable == "PC_TIME") return "PC_TIME must be a time of day HH:MM:SS from 00:00:00 to 23:59:59";
    if (variable == "PC_FAIL_ALLOC") return "PC_FAIL_ALLOC must be a whole number from 1 to 1000000000";
    if (variable == "PC_CAPTURE_AT")
        return "PC_CAPTURE_AT items must be flip, key, mode, exit or frame numbers from 1 to 1000000000";
    return variable + ": bad";  // the key script names the token it cannot read
}

struct Bound {
    const char* variable;
    const char* value;
    std::optional<double> reads;  // none: refused
};

constexpr std::nullopt_t kRefused = std::nullopt;

// Ranges are tried at or near their ends and beyond them, with spellings that a loose number
// parser would let through, such as hex, a leading space or nan. In the key script the + items are
// waits and do not count, so a, b and #0,72 make 3 keys.
const Bound kBounds[] = {
    {"PC_HEADLESS", "0", 0},
    {"PC_HEADLESS", "1", 1},
    {"PC_HEADLESS", "2", kRefused},
    {"PC_HEADLESS", "yes", kRefused},
    {"PC_BUDGET", "0.001", 0.001},
    {"PC_BUDGET", "604800", 604800},
    {"PC_BUDGET", "1e2", 100},
    {"PC_BUDGET", "0", kRefused},
    {"PC_BUDGET", "604800.5", kRefused},
    {"PC_BUDGET", "1e10", kRefused},  // once a budget spent at frame 0
    {"PC_BUDGET", "-5", kRefused},
    {"PC_BUDGET", "0x10", kRefused},
    {"PC_BUDGET", " 5", kRefused},
    {"PC_BUDGET", "inf", kRefused},
    {"PC_BUDGET", "nan", kRefused},
    {"PC_SPEED", "0.01", 0.01},
    {"PC_SPEED", "100", 100},
    {"PC_SPEED", "max", -1},
    {"PC_SPEED", "0.0099", kRefused},
    {"PC_SPEED", "100.01", kRefused},
    {"PC_SPEED", "1e-20", kRefused},  // once a frozen clock
    {"PC_SPEED", "1001", kRefused},   // once costs of 0 ns: a clock that stood still
    {"PC_TIME", "00:00:00", 0},
    {"PC_TIME", "23:59:59", 86399},
    {"PC_TIME", "8:05:00", 8 * 3600 + 5 * 60},
    {"PC_TIME", "24:00:00", kRefused},
    {"PC_TIME", "12:60:00", kRefused},
    {"PC_TIME", "12:00", kRefused},
    {"PC_TIME", "+1:00:00", kRefused},
    {"PC_TIME", "12:00:00 ", kRefused},
    {"PC_FAIL_ALLOC", "1", 1},
    {"PC_FAIL_ALLOC", "1000000000", 1e9},
    {"PC_FAIL_ALLOC", "0", kRefused},
    {"PC_FAIL_ALLOC", "1000000001", kRefused},
    {"PC_FAIL_ALLOC", "1.5", kRefused},    // once taken as 1
    {"PC_FAIL_ALLOC", "1e300", kRefused},  // once an out-of-range conversion
    {"PC_FAIL_ALLOC", "-1", kRefused},
    {"PC_FAIL_ALLOC", "+1", kRefused},
    {"PC_FAIL_ALLOC", "99999999999999999999", kRefused},
    {"PC_CAPTURE_AT", "1", 1},
    {"PC_CAPTURE_AT", "1000000000,flip,key,mode,exit", 5},
    {"PC_CAPTURE_AT", "0", kRefused},
    {"PC_CAPTURE_AT", "-1", kRefused},  // once taken, and never captured
    {"PC_CAPTURE_AT", "2.5", kRefused},
    {"PC_CAPTURE_AT", "1000000001", kRefused},
    {"PC_CAPTURE_AT", "3,frame", kRefused},
    {"PC_KEYS", "a +500ms b +10f #0,72", 3},
    {"PC_KEYS", "+1.5s a", kRefused},
    {"PC_KEYS", "#0", kRefused},
};

TEST_F(Settings, EachSettingIsTakenInItsRangeAndRefusedOutsideIt) {
    for (const Bound& b : kBounds) {
        SCOPED_TRACE(std::string(b.variable) + "=" + b.value);
        setenv(b.variable, b.value, 1);
        if (b.reads) {
            EXPECT_DOUBLE_EQ(reading(b.variable, start_settings()), *b.reads);
        } else {
            // The pattern is anchored at both ends and lets in no newline before the last, so a
            // second line of output fails it.
            EXPECT_EXIT(start_settings(), ::testing::ExitedWithCode(pc::kBadSettingStatus),
                        "^pc: " + refusal(b.variable) + "[^\n]*\n$");
        }
        // The next entry must start without this variable, or a value refused here would end its
        // start too.
        unsetenv(b.variable);
    }
}

TEST_F(Settings, FoldersAndFilesThatCannotBeWrittenAreRefusedAtStart) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart.
    const fs::path dir = fs::path(::testing::TempDir()) / ("settings_test_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "a_file").string();
    std::fclose(std::fopen(file.c_str(), "w"));

    const std::string made = (dir / "captures").string();
    setenv("PC_CAPTURE", made.c_str(), 1);
    start_settings();
    EXPECT_TRUE(fs::is_directory(made));
    start_settings();  // an existing folder is fine

    // A file where the folder should be, a folder inside a file, and a folder whose parents are
    // missing: only the last level of a path is made.
    for (const std::string& bad : {file, file + "/captures", (dir / "no/such/folder").string()}) {
        setenv("PC_CAPTURE", bad.c_str(), 1);
        EXPECT_EXIT(start_settings(), ::testing::ExitedWithCode(pc::kBadSettingStatus),
                    "^pc: PC_CAPTURE: cannot make or write the folder '[^\n]*'\n$")
            << bad;
    }
    // A bad folder left set would be refused first, as start_settings reads the capture plan
    // before it opens the trace.
    unsetenv("PC_CAPTURE");
    setenv("PC_TRACE", (file + "/trace.txt").c_str(), 1);
    EXPECT_EXIT(start_settings(), ::testing::ExitedWithCode(pc::kBadSettingStatus),
                "^pc: PC_TRACE: cannot write '[^\n]*'\n$");
    fs::remove_all(dir);
}

}  // namespace
