/*
 * Runs the emulated PC on a clock that moves when an operation charges its cost or a wait jumps
 * ahead. Both go through advance_to, which runs the retraces passed, then types the script keys
 * that have come due and, in a headless run, checks the time budget. Script keys and those from
 * type_key share one queue, which the read functions empty. The environment is read when machine()
 * makes the instance. Both end_run and the exit handler lead to finalize, which does its work
 * once.
 */
#include "platform/machine_impl.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/exit.h"
#include "platform/memory.h"
#include "platform/png.h"
#include "platform/random.h"

namespace pc {

namespace {

std::unique_ptr<Machine> g_machine;

const char* env(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset.
    return v && *v ? v : nullptr;
}

[[noreturn]] void bad_setting(const std::string& message) {
    std::fprintf(stderr, "pc: %s\n", message.c_str());
    std::_Exit(kNoDisplayStatus);
}

double parse_number(const char* name, const char* text) {
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(v) || v <= 0)
        bad_setting(std::string(name) + ": not a positive number: '" + text + "'");
    return v;
}

long parse_time_of_day(const char* text) {
    int h = 0, m = 0, s = 0;
    char tail = 0;
    // The %c catches anything after the seconds: 12:30:05x yields four items and is refused, while
    // 12:30:05 passes and gives 45005.
    if (std::sscanf(text, "%d:%d:%d%c", &h, &m, &s, &tail) != 3 || h < 0 || h > 23 || m < 0 ||
        m > 59 || s < 0 || s > 59)
        bad_setting(std::string("PC_TIME: expected HH:MM:SS, got '") + text + "'");
    return h * 3600L + m * 60L + s;
}

void on_process_exit(int status, void*) {
    if (g_machine && !g_machine->finalized()) g_machine->finalize(status);
}

}  // namespace

Settings Settings::from_environment() {
    Settings s;
    // Without the variable the run gets a window, though the struct's own default is headless. The
    // value 0 asks for a window as well.
    if (const char* v = env("PC_HEADLESS")) s.headless = std::strcmp(v, "0") != 0;
    else s.headless = false;
    if (const char* v = env("PC_KEYS")) s.keys = v;
    if (const char* v = env("PC_BUDGET")) s.budget_seconds = parse_number("PC_BUDGET", v);
    if (const char* v = env("PC_CAPTURE")) s.capture_dir = v;
    if (const char* v = env("PC_CAPTURE_AT")) s.capture_at = v;
    if (const char* v = env("PC_TRACE")) s.trace_file = v;
    if (const char* v = env("PC_SPEED")) {
        if (std::strcmp(v, "max") == 0) s.paced = false;
        else s.speed = parse_number("PC_SPEED", v);
    }
    if (const char* v = env("PC_TIME")) s.pinned_time = parse_time_of_day(v);
    if (const char* v = env("PC_FAIL_ALLOC")) s.fail_alloc = long(parse_number("PC_FAIL_ALLOC", v));
    return s;
}

Machine::Machine(const Settings& settings) : settings_(settings) {
    budget_ns_ = std::int64_t(settings_.budget_seconds * 1e9);
    // Opened before the first keys are injected, so that keys typed ahead at start are traced.
    if (!settings_.trace_file.empty()) {
        trace_ = std::fopen(settings_.trace_file.c_str(), "w");
        if (!trace_) bad_setting("PC_TRACE: cannot write '" + settings_.trace_file + "'");
    }
    std::stringstream at(settings_.capture_at);
    std::string item;
    while (std::getline(at, item, ',')) {
        if (item.empty()) continue;
        if (item == "flip" || item == "key" || item == "mode" || item == "exit") {
            capture_events_.insert(item);
        } else {
            char* end = nullptr;
            unsigned long long n = std::strtoull(item.c_str(), &end, 10);
            if (*end != '\0') bad_setting("PC_CAPTURE_AT: unknown item '" + item + "'");
            capture_frames_.insert(n);
        }
    }
    if (!settings_.capture_dir.empty())
        ::mkdir(settings_.capture_dir.c_str(), 0777);  // an existing folder is fine
    KeyScript script = parse_key_script(settings_.keys, kFrameNs);
    if (!script.error.empty()) bad_setting(script.error);
    script_ = std::move(script.keys);
    vga_.set_mode(0x03);
    inject_due_keys();
}

Machine::~Machine() {
    if (trace_) std::fclose(trace_);
}

// --- clock

void Machine::charge(std::int64_t ns) {
    // Each charge counts as one operation, which is how polls tell whether anything came between
    // them. At speed 2 a cost of 3000 ns becomes 1500.
    ++ops_;
    if (settings_.speed != 1.0) ns = std::int64_t(double(ns) / settings_.speed);
    advance_to(now_ + ns);
}

void Machine::advance_to(std::int64_t t) {
    for (;;) {
        while (next_retrace_ <= t) {
            // The clock stops at each retrace in turn, so on_retrace sees the retrace's own time
            // even when t lies several frames ahead.
            now_ = next_retrace_;
            next_retrace_ += kFrameNs;
            on_retrace();
        }
        if (t > now_) now_ = t;
        inject_due_keys();
        // A program slower than the wall clock catches up instead of lagging behind.
        if (front_ && settings_.paced && wall_ns_ > now_ + 4 * kFrameNs) {
            t = wall_ns_;
            continue;
        }
        break;
    }
    if (settings_.headless && now_ > budget_ns_) {
        std::ostringstream msg;
        msg << "pc: the emulated time budget of " << settings_.budget_seconds
            << " s is spent (PC_BUDGET)";
        end_run(kBudgetStatus, msg.str());
    }
}

bool Machine::in_retrace() const {
    // The latest retrace began one frame before the next one. During the first frame none has
    // happened yet, hence the frames_ test.
    std::int64_t last_start = next_retrace_ - kFrameNs;
    return frames_ > 0 && now_ < last_start + cost::kRetraceLength;
}

// Asked before the poll's own charge, so ops_ still equals the noted count if nothing else ran.
// Three equal answers leave repeats at 0, 1 and 2, and the fourth poll gets true.
bool Machine::repeated_poll(PollKind kind, std::int64_t answer) {
    return same_poll(kind, answer) && last_poll_.repeats >= 2;
}

bool Machine::same_poll(PollKind kind, std::int64_t answer) const {
    return last_poll_.kind == kind && last_poll_.answer == answer && last_poll_.ops == ops_;
}

void Machine::note_poll(PollKind kind, std::int64_t answer) {
    // called after the poll's own charge
    const bool consecutive = last_poll_.kind == kind && last_poll_.answer == answer &&
                             last_poll_.ops + 1 == ops_;
    const int repeats = consecutive ? last_poll_.repeats + 1 : 0;
    last_poll_ = Poll{kind, answer, ops_, repeats};
}

// Counts first, so that trace lines and captures carry this retrace's number, and latches the
// start address before the picture is scanned out. A window more than two frames behind the wall
// clock skips the drawing but still pumps events and syncs.
void Machine::on_retrace() {
    ++frames_;
    vga_.latch_start_address();
    if (trace_) trace_line("retrace");
    if (capture_frames_.count(frames_)) capture("frame");
    if (!front_) return;
    bool behind = wall_ns_ > now_ + 2 * kFrameNs;
    if (!behind && front_->wants_frames()) {
        vga_.scan_out(frame_);
        front_->show(frame_);
    }
    front_->pump_events();
    wall_ns_ = settings_.paced ? front_->sync_to(now_) : now_;
}

// --- keyboard

void Machine::type_key(KeyCode key) {
    keys_.push_back(key);
    if (trace_) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "typed %02X %02X", key.ascii, key.scan);
        trace_line(buf);
    }
}

void Machine::inject_due_keys() {
    while (script_next_ < script_.size() && script_[script_next_].at_ns <= now_)
        type_key(script_[script_next_++].key);
}

// Returns with a key waiting or ends the run. A scripted key is reached by jumping to its time.
// With a window and no script left, the clock goes from retrace to retrace, since on_retrace pumps
// the events. With neither, no key could ever come.
void Machine::wait_for_key() {
    if (key_waiting()) return;
    if (captures("key")) capture("key");
    while (!key_waiting()) {
        if (script_next_ < script_.size()) {
            advance_to(std::max(script_[script_next_].at_ns, now_));
        } else if (front_) {
            advance_to(next_retrace_);
        } else {
            end_run(kBudgetStatus, "pc: the key script is used up and the program waits for a key");
        }
    }
}

KeyCode Machine::read_bios_key() {
    wait_for_key();
    KeyCode key;
    // A console read has taken the 0 of an extended key. The BIOS read puts the 0 back and gives
    // the whole key.
    if (pending_second_) {
        key = KeyCode{0, *pending_second_};
        pending_second_.reset();
    } else {
        key = keys_.front();
        keys_.pop_front();
    }
    return key;
}

int Machine::read_console_code() {
    wait_for_key();
    if (pending_second_) {
        int code = *pending_second_;
        pending_second_.reset();
        return code;
    }
    KeyCode key = keys_.front();
    keys_.pop_front();
    // Up, {0, 72}, returns 0 now and leaves 72 for the next read, ahead of the queue.
    if (key.ascii == 0) pending_second_ = key.scan;
    return key.ascii;
}

void Machine::idle_key_test() {
    if (script_next_ < script_.size()) {
        // Stops at the next retrace even if the key comes later: at time 0 with a key due at 2 s,
        // the clock goes to 14,268,185 ns. The max keeps a time already past from becoming the
        // target.
        advance_to(std::max(std::min(script_[script_next_].at_ns, next_retrace_), now_));
    } else if (front_) {
        advance_to(next_retrace_);
    } else {
        end_run(kBudgetStatus, "pc: the key script is used up and the program waits for a key");
    }
}

// --- harness

void Machine::trace_line(const std::string& line) {
    if (!trace_) return;
    std::fprintf(trace_, "F%llu %s\n", static_cast<unsigned long long>(frames_), line.c_str());
}

bool Machine::captures(const char* event) const {
    return !settings_.capture_dir.empty() && capture_events_.count(event);
}

void Machine::capture(const char* event) {
    if (settings_.capture_dir.empty()) return;
    // The sequence number keeps names apart when one frame is captured twice, as in
    // 0001-flip-f000012 and 0002-key-f000012.
    ++capture_seq_;
    vga_.scan_out(frame_);
    char base[64];
    std::snprintf(base, sizeof base, "/%04d-%s-f%06llu", capture_seq_, event,
                  static_cast<unsigned long long>(frames_));
    std::string path = settings_.capture_dir + base;
    if (!write_indexed_png(path + ".png", frame_))
        std::fprintf(stderr, "pc: cannot write capture %s.png\n", path.c_str());
    if (std::FILE* f = std::fopen((path + ".dac").c_str(), "wb")) {
        std::fwrite(frame_.dac.data(), 1, frame_.dac.size(), f);
        std::fclose(f);
    }
    if (trace_) trace_line(std::string("capture ") + (base + 1));
}

void Machine::before_mode_set() {
    if (captures("mode")) capture("mode");
}

void Machine::end_run(int status, const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", message.c_str());
    // _Exit skips the exit handler, so the final capture and trace line have to be made here.
    finalize(status);
    std::_Exit(status);
}

void Machine::finalize(int status) {
    if (finalized_) return;
    // Set before the work, so that a later or nested call does nothing.
    finalized_ = true;
    std::fflush(stdout);
    if (captures("exit")) capture("exit");
    if (trace_) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "exit %d held %zu", status, heap_blocks_held());
        trace_line(buf);
        std::fflush(trace_);
    }
    if (front_) front_->close();
}

// --- the instance

Machine& machine() {
    if (!g_machine) {
        Settings settings = Settings::from_environment();
        // Set before the front end is made, so a call to machine() from there finds this instance.
        // A machine from testing::reset already fills g_machine, and then neither a window nor the
        // exit handler is set up.
        g_machine = std::make_unique<Machine>(settings);
        ::on_exit(on_process_exit, nullptr);
        if (!settings.headless) {
            auto front = make_window_front_end();
            if (!front) {
                std::fprintf(stderr,
                             "pc: no display for the window; set PC_HEADLESS=1 to run without one\n");
                std::_Exit(kNoDisplayStatus);
            }
            g_machine->attach_front_end(std::move(front));
        }
    }
    return *g_machine;
}

Vga& vga() { return machine().vga(); }
std::int64_t now_ns() { return machine().now(); }
std::uint64_t frame_count() { return machine().frames(); }
void type_key(KeyCode key) { machine().type_key(key); }

void trace(const char* format, ...) {
    Machine& m = machine();
    if (!m.tracing()) return;
    char buf[512];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 511 characters.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    m.trace_line(buf);
}

void fault(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    machine().end_run(kFaultStatus, std::string("pc: fault: ") + buf);
}

namespace testing {

// The settings are copied so that headless and port recording can be forced on. References got
// earlier from vga() or port_writes() belong to the old machine and must not be used after this.
void reset(const Settings& settings) {
    detail::reset_memory();
    Settings s = settings;
    s.headless = true;
    s.record_ports = true;
    g_machine = std::make_unique<Machine>(s);
    srand(1);  // the generator's state belongs to the PC too
}

const std::vector<PortWrite>& port_writes() { return machine().port_log(); }
void clear_port_writes() { machine().port_log().clear(); }

}  // namespace testing

}  // namespace pc
