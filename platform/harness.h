// The recorder: what the tests read, not part of the PC. The event trace, captured
// frames, the port log, the rule of what counts as a whole-screen copy, the exit summary.
// Devices say what happened; the recorder decides what it records.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/machine.h"
#include "platform/settings.h"

namespace pc {

class Clock;
class Vga;

class Recorder {
public:
    // Opens the trace and makes the capture folder that the settings name (refusing them
    // when it cannot).
    Recorder(const Clock& clock, const Vga& vga, const Settings& settings);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool tracing() const { return trace_ != nullptr; }
    // A trace line, "F<frame> " and the formatted text: the one helper behind pc::trace.
    void trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void vtrace(const char* format, va_list args);

    // Whether port writes are logged or traced.
    bool watching_ports() const { return watch_ports_; }

    // --- what happened
    void port_write(std::uint16_t port, std::uint8_t value) {
        if (watch_ports_) record_port_write(port, value);
    }
    // Bytes copied from segment src into display memory.
    void copied_to_video(std::uint16_t src, std::uint32_t bytes);
    // A BIOS mode set, just before it.
    void mode_set(std::uint8_t mode);
    // The start of a retrace (the frame count has moved on).
    void retrace();
    // A blocking key read finds no key waiting.
    void waiting_for_key();
    // The run ends: the exit summary.
    void ended(int status, std::size_t heap_blocks_held);

    std::vector<testing::PortWrite>& port_log() { return port_log_; }

private:
    enum class Moment { frame, flip, key, mode, exit };

    void record_port_write(std::uint16_t port, std::uint8_t value);
    // A capture at this moment, when PC_CAPTURE_AT asks for one.
    void moment(Moment m);
    void capture(const char* event);

    const Clock& clock_;
    const Vga& vga_;
    std::FILE* trace_;  // null: no trace
    CapturePlan plan_;
    std::string capture_dir_;
    bool log_ports_;
    bool watch_ports_;
    int capture_seq_ = 0;
    Frame frame_;
    std::vector<testing::PortWrite> port_log_;
};

}  // namespace pc
