// Inside the emulated PC: the state the platform pieces share. Not for programs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/frontend.h"
#include "platform/keyscript.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace pc {

// Modelled costs of platform operations, in ns of a period PC.
namespace cost {
inline constexpr std::int64_t kPort = 1000;
inline constexpr std::int64_t kVideoAccess = 1000;
inline constexpr std::int64_t kVideoBlockByte = 100;
inline constexpr std::int64_t kBiosVideo = 20'000;
inline constexpr std::int64_t kKeyTest = 3000;
inline constexpr std::int64_t kRetraceLength = 64'000;
}  // namespace cost

// What a polling loop last asked, so that a repeated question with nothing in between
// can jump to the moment the answer changes.
enum class PollKind { none, status, ticks, key };

class Machine {
public:
    explicit Machine(const Settings& settings);
    ~Machine();

    const Settings& settings() const { return settings_; }
    Vga& vga() { return vga_; }

    // --- clock
    std::int64_t now() const { return now_; }
    std::uint64_t frames() const { return frames_; }
    // Charges the modelled cost of an operation (scaled by the speed setting).
    void charge(std::int64_t ns);
    void advance_to(std::int64_t t);
    bool in_retrace() const;
    std::int64_t next_retrace_start() const { return next_retrace_; }
    // A poll that got the same answer as the three polls just before, with no operation in
    // between, returns true: the caller is in a polling loop and jumps to the next change.
    bool repeated_poll(PollKind kind, std::int64_t answer);
    void note_poll(PollKind kind, std::int64_t answer);
    bool same_poll(PollKind kind, std::int64_t answer) const;

    // --- keyboard
    void type_key(KeyCode key);
    bool key_waiting() const { return pending_second_.has_value() || !keys_.empty(); }
    // The key a read would return next, without taking it; only when key_waiting().
    KeyCode next_key() const { return pending_second_ ? KeyCode{0, *pending_second_} : keys_.front(); }
    // Waits for a key (advancing time), then returns the whole key (BIOS read).
    KeyCode read_bios_key();
    // One code of the console read: an extended key gives 0 and then its scan code.
    int read_console_code();
    // A key test that found nothing: moves time on to the next moment a key can arrive.
    void idle_key_test();

    // --- harness
    void trace_line(const std::string& line);
    bool tracing() const { return trace_ != nullptr; }
    void capture(const char* event);
    bool captures(const char* event) const;
    void before_mode_set();
    [[noreturn]] void end_run(int status, const std::string& message);
    void finalize(int status);
    bool finalized() const { return finalized_; }
    std::vector<testing::PortWrite>& port_log() { return port_log_; }
    void attach_front_end(std::unique_ptr<FrontEnd> front) { front_ = std::move(front); }

private:
    void on_retrace();
    void inject_due_keys();
    void wait_for_key();

    Settings settings_;
    Vga vga_;
    std::int64_t now_ = 0;
    std::int64_t next_retrace_ = kFrameNs;
    std::uint64_t frames_ = 0;
    std::int64_t budget_ns_ = 0;
    std::uint64_t ops_ = 0;
    struct Poll { PollKind kind = PollKind::none; std::int64_t answer = 0; std::uint64_t ops = 0; int repeats = 0; };
    Poll last_poll_;

    std::deque<KeyCode> keys_;
    std::optional<std::uint8_t> pending_second_;
    std::vector<ScriptedKey> script_;
    std::size_t script_next_ = 0;

    std::unique_ptr<FrontEnd> front_;
    std::int64_t wall_ns_ = 0;

    std::FILE* trace_ = nullptr;
    std::set<std::uint64_t> capture_frames_;
    std::set<std::string> capture_events_;
    int capture_seq_ = 0;
    Frame frame_;
    std::vector<testing::PortWrite> port_log_;
    bool finalized_ = false;
};

}  // namespace pc

namespace pc::detail {
// Forgets the far heap and clears the static blocks (a fresh PC, for tests); static
// blocks keep their segments, as a program's own data would.
void reset_memory();
// The key test of the console and of int 16h: whether a key is waiting.
bool key_test(Machine& m);
}  // namespace pc::detail
