// Inside the emulated PC: the one keyboard queue behind the console and int 16h. Keys come
// from the key script, at their moments, or from the window that is handed the queue.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock_impl.h"
#include "platform/keycodes.h"
#include "platform/keyscript.h"

namespace pc {

class Recorder;

class KeyQueue {
public:
    // Keys of the script due at the start are typed at once.
    KeyQueue(Clock& clock, Recorder& recorder, std::vector<ScriptedKey> script);
    KeyQueue(const KeyQueue&) = delete;
    KeyQueue& operator=(const KeyQueue&) = delete;

    // A key typed on the keyboard.
    void type(KeyCode key);
    // From now on a window types into the queue. A program that waits for a key (a blocking
    // read, or a loop of nothing but key tests) lets it idle: `idle` returns once a key
    // may have come.
    void typed_by_window(std::function<void()> idle) { idle_ = std::move(idle); }

    // Whether a key is waiting (the second code of an extended key counts).
    bool waiting() const { return pending_second_.has_value() || !keys_.empty(); }
    // The key a read would return next, without taking it; only when waiting().
    KeyCode next() const { return pending_second_ ? KeyCode{0, *pending_second_} : keys_.front(); }

    // The key test of the console and of int 16h, a poll costing `cost`.
    bool test(Time cost);
    // Waits for a key, then takes the whole key (BIOS read).
    KeyCode read_bios_key();
    // One code of the console read: an extended key gives 0 and then its scan code.
    int read_console_code();

private:
    bool script_left() const { return script_next_ < script_.size(); }
    Time next_script_key() const { return from_ns(script_[script_next_].at_ns); }
    void type_due_keys();
    void wait();
    // The next moment a key can arrive (in a window: the moment it comes back from idling);
    // ends the run when none can.
    Time next_arrival();
    [[noreturn]] void used_up();

    Clock& clock_;
    Recorder& recorder_;
    Clock::Timer timer_;
    std::deque<KeyCode> keys_;
    std::optional<std::uint8_t> pending_second_;
    std::vector<ScriptedKey> script_;
    std::size_t script_next_ = 0;
    std::function<void()> idle_;  // the window's, when there is one
};

}  // namespace pc
