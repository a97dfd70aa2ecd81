/*
 * Keeps one queue of typed keys for console and BIOS reads. A clock timer moves script keys into
 * it when they fall due, and a window can type into it too. Both reads wait first, then take the
 * leftover scan code of a half-read extended key before anything queued.
 */
#include "platform/keyboard.h"

#include <algorithm>

#include "platform/exit.h"
#include "platform/harness.h"
#include "platform/keyboard_impl.h"
#include "platform/machine_impl.h"

namespace pc {

KeyQueue::KeyQueue(Clock& clock, Recorder& recorder, std::vector<ScriptedKey> script)
    : clock_(clock),
      recorder_(recorder),
      timer_(clock.add_timer([this] { type_due_keys(); })),
      script_(std::move(script)) {
    type_due_keys();
}

void KeyQueue::type(KeyCode key) {
    keys_.push_back(key);
    recorder_.trace("typed %02X %02X", key.ascii, key.scan);
}

void KeyQueue::type_due_keys() {
    while (script_left() && next_script_key() <= clock_.now()) type(script_[script_next_++].key);
    // One timer serves the whole script, so each run sets it again for the next key.
    clock_.set_timer(timer_, script_left() ? next_script_key() : kNever);
}

void KeyQueue::used_up() {
    detail::end_run(kBudgetStatus, "pc: the key script is used up and the program waits for a key");
}

Time KeyQueue::next_arrival() {
    if (idle_) {
        idle_();
        return clock_.now();
    }
    // With a key due at 50 ms and a retrace at 14 ms, this gives 14 ms.
    if (script_left()) return std::min(next_script_key(), clock_.next_retrace());
    used_up();
}

void KeyQueue::wait() {
    if (waiting()) return;
    recorder_.waiting_for_key();
    // Advancing the clock fires the timer that types the key; idle may return without one, hence
    // the loop.
    while (!waiting()) {
        if (idle_) idle_();
        else if (script_left()) clock_.advance_to(next_script_key());
        else used_up();
    }
}

bool KeyQueue::test(Time cost) {
    return clock_.poll(Poll::key, cost, [this] { return waiting(); },
                       [this] { return waiting() ? clock_.now() : next_arrival(); });
}

KeyCode KeyQueue::read_bios_key() {
    wait();
    if (pending_second_) {
        const KeyCode key{0, *pending_second_};
        pending_second_.reset();
        return key;
    }
    const KeyCode key = keys_.front();
    keys_.pop_front();
    return key;
}

int KeyQueue::read_console_code() {
    wait();
    if (pending_second_) {
        const int code = *pending_second_;
        pending_second_.reset();
        return code;
    }
    const KeyCode key = keys_.front();
    keys_.pop_front();
    // Up (0, 72) returns 0 now and 72 on the next call; a BIOS read instead of that call gets {0,
    // 72}.
    if (key.ascii == 0) pending_second_ = key.scan;
    return key.ascii;
}

bool kbhit() {
    Machine& m = machine();
    return m.keys.test(m.costs.key_test);
}

int getch() {
    Machine& m = machine();
    m.clock.charge(m.costs.key_test);
    const int code = m.keys.read_console_code();
    trace("getch %02X", code);
    return code;
}

}  // namespace pc
