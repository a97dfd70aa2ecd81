/*
 * Turns the PC_* environment variables into a Settings value and then into the forms the rest of
 * the program uses. from_environment checks the numeric settings at once but only copies the text
 * ones; those are judged when key_script, capture_plan and open_trace are called with the result.
 * A failed check ends in refuse, which prints one line and ends the process, so callers need no
 * error handling.
 */
#include "platform/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/clock.h"
#include "platform/exit.h"

namespace pc {

namespace {

// An empty variable counts as unset: PC_SPEED= keeps the default instead of being refused as a bad
// number.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

[[noreturn]] void refuse(const std::string& line) {
    std::fprintf(stderr, "pc: %s\n", line.c_str());
    // _Exit skips atexit handlers and static destructors; the message still gets out because
    // stderr is not fully buffered.
    std::_Exit(kBadSettingStatus);
}

[[noreturn]] void out_of_range(const std::string& what, const std::string& range, const char* text) {
    refuse(what + " must be " + range + ", not '" + text + "'");
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::size_t skip_digits(const char*& p) {
    const char* start = p;
    while (*p >= '0' && *p <= '9') ++p;
    return std::size_t(p - start);
}

// A number written in decimal: digits with an optional fraction and exponent, no sign,
// no spaces.
std::optional<double> decimal(const char* text) {
    const char* p = text;
    std::size_t digits = skip_digits(p);
    // The point is stepped over before counting, so .5 and 5. both pass with one digit, while a
    // lone point has none.
    if (*p == '.') digits += skip_digits(++p);
    if (digits == 0) return std::nullopt;
    if (*p == 'e' || *p == 'E') {
        if (*++p == '+' || *p == '-') ++p;
        if (skip_digits(p) == 0) return std::nullopt;
    }
    if (*p != '\0') return std::nullopt;
    // strtod alone would also take signs, leading spaces, hex, inf and nan; the scan above has
    // already turned those away.
    return std::strtod(text, nullptr);  // HUGE_VAL when too large: out of every range
}

// A whole number written with digits only, from 1 to kMaxCount.
std::optional<long> count(std::string_view text) {
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    long v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so 12x leaves end short of the text
    // and fails here; a number too big for long fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kMaxCount)
        return std::nullopt;
    return v;
}

// HH:MM:SS, one or two digits each, as seconds since midnight; -1 when it is none.
long time_of_day(const char* text) {
    long fields[3] = {};
    const char* p = text;
    for (int i = 0; i < 3; ++i) {
        const char* start = p;
        const std::size_t n = skip_digits(p);
        // One test checks length and separator: a colon must follow the first two fields, the end
        // of the text the third. 7:05:09 passes and gives 25200 + 300 + 9 = 25509.
        if (n < 1 || n > 2 || *p != (i < 2 ? ':' : '\0')) return -1;
        fields[i] = std::strtol(start, nullptr, 10);
        ++p;
    }
    if (fields[0] > 23 || fields[1] > 59 || fields[2] > 59) return -1;
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

bool read_headless(const char* text) {
    if (std::strcmp(text, "0") != 0 && std::strcmp(text, "1") != 0)
        out_of_range("PC_HEADLESS", "0 or 1", text);
    return text[0] == '1';
}

double read_budget(const char* text) {
    const std::optional<double> v = decimal(text);
    if (!v || !(*v > 0 && *v <= kMaxBudgetSeconds)) {
        const std::string range = "a number of seconds above 0, at most " + number(kMaxBudgetSeconds);
        out_of_range("PC_BUDGET", range + " (7 days)", text);
    }
    return *v;
}

double read_speed(const char* text) {
    const std::optional<double> v = decimal(text);
    if (!v || !(*v >= kMinSpeed && *v <= kMaxSpeed)) {
        const std::string range = "max or a number from " + number(kMinSpeed) + " to " + number(kMaxSpeed);
        out_of_range("PC_SPEED", range, text);
    }
    return *v;
}

long read_time(const char* text) {
    const long t = time_of_day(text);
    if (t < 0) out_of_range("PC_TIME", "a time of day HH:MM:SS from 00:00:00 to 23:59:59", text);
    return t;
}

long read_fail_alloc(const char* text) {
    const std::optional<long> n = count(text);
    if (!n) out_of_range("PC_FAIL_ALLOC", "a whole number from 1 to " + std::to_string(kMaxCount), text);
    return *n;
}

}  // namespace

Settings Settings::from_environment() {
    Settings s;
    // A run set up from the environment is headless only on request, unlike a Settings made
    // directly, which starts out headless.
    s.headless = false;
    if (const char* v = env("PC_HEADLESS")) s.headless = read_headless(v);
    if (const char* v = env("PC_KEYS")) s.keys = v;
    if (const char* v = env("PC_BUDGET")) s.budget_seconds = read_budget(v);
    if (const char* v = env("PC_CAPTURE")) s.capture_dir = v;
    if (const char* v = env("PC_CAPTURE_AT")) s.capture_at = v;
    if (const char* v = env("PC_TRACE")) s.trace_file = v;
    if (const char* v = env("PC_SPEED")) {
        if (std::strcmp(v, "max") == 0) s.paced = false;
        else s.speed = read_speed(v);
    }
    if (const char* v = env("PC_TIME")) s.pinned_time = read_time(v);
    if (const char* v = env("PC_FAIL_ALLOC")) s.fail_alloc = read_fail_alloc(v);
    return s;
}

std::vector<ScriptedKey> key_script(const Settings& settings) {
    KeyScript script = parse_key_script(settings.keys, kFrameNs);
    if (!script.error.empty()) refuse(script.error);
    return std::move(script.keys);
}

CapturePlan capture_plan(const Settings& settings) {
    CapturePlan plan;
    std::stringstream at(settings.capture_at);
    for (std::string item; std::getline(at, item, ',');) {
        // Empty items, as in flip,,3 are passed over. Spaces are not trimmed, so a space after a
        // comma gets the item refused.
        if (item.empty()) continue;
        if (item == "flip") plan.flip = true;
        else if (item == "key") plan.key = true;
        else if (item == "mode") plan.mode = true;
        else if (item == "exit") plan.exit = true;
        else if (const std::optional<long> frame = count(item)) plan.frames.insert(std::uint64_t(*frame));
        else out_of_range("PC_CAPTURE_AT items",
                          "flip, key, mode, exit or frame numbers from 1 to " + std::to_string(kMaxCount),
                          item.c_str());
    }
    const std::string& dir = settings.capture_dir;
    if (!dir.empty()) {
        ::mkdir(dir.c_str(), 0777);  // an existing folder is fine
        // The result of mkdir is ignored, since stat and access settle the matter: a missing
        // parent, a plain file of that name or a folder without write and search permission all
        // end in the refusal.
        struct stat st {};
        if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
            ::access(dir.c_str(), W_OK | X_OK) != 0)
            refuse("PC_CAPTURE: cannot make or write the folder '" + dir + "'");
    }
    return plan;
}

// Null means no trace was asked for. An existing file is emptied by the open, and closing the
// stream is left to the caller.
std::FILE* open_trace(const Settings& settings) {
    if (settings.trace_file.empty()) return nullptr;
    std::FILE* trace = std::fopen(settings.trace_file.c_str(), "w");
    if (!trace) refuse("PC_TRACE: cannot write '" + settings.trace_file + "'");
    return trace;
}

}  // namespace pc
