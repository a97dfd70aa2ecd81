/*
 * Device events become trace lines, port log entries or moments; moment() checks a moment against
 * the capture plan, and capture() then writes the picture. Trace lines and capture names both
 * carry the clock's frame count, so they can be matched.
 */
#include "platform/harness.h"

#include "platform/clock_impl.h"
#include "platform/png.h"
#include "platform/vga.h"

namespace pc {

namespace {

// A copy of at least this many bytes to the display is a whole-screen copy: a flip.
constexpr std::uint32_t kScreenBytes = 64000;

}  // namespace

// Members initialise in declaration order, so log_ports_ and trace_ are set before watch_ports_
// reads them.
Recorder::Recorder(const Clock& clock, const Vga& vga, const Settings& settings)
    : clock_(clock),
      vga_(vga),
      trace_(open_trace(settings)),
      plan_(capture_plan(settings)),
      capture_dir_(settings.capture_dir),
      log_ports_(settings.record_ports),
      watch_ports_(log_ports_ || trace_) {}

Recorder::~Recorder() {
    if (trace_) std::fclose(trace_);
}

void Recorder::trace(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vtrace(format, args);
    va_end(args);
}

void Recorder::vtrace(const char* format, va_list args) {
    if (!trace_) return;
    std::fprintf(trace_, "F%llu ", static_cast<unsigned long long>(clock_.frames()));
    std::vfprintf(trace_, format, args);
    std::fputc('\n', trace_);
}

void Recorder::record_port_write(std::uint16_t port, std::uint8_t value) {
    if (log_ports_) port_log_.push_back({port, value});
    trace("out %03X %02X", port, value);
}

void Recorder::copied_to_video(std::uint16_t src, std::uint32_t bytes) {
    // The limit is 320 x 200 at a byte a pixel; a copy of 63999 bytes leaves neither trace line
    // nor capture.
    if (bytes < kScreenBytes) return;
    trace("flip %04X", src);
    moment(Moment::flip);
}

void Recorder::mode_set(std::uint8_t mode) {
    // Runs before the mode changes, so the capture shows the old mode's last picture.
    moment(Moment::mode);
    trace("mode %02X", mode);
}

void Recorder::retrace() {
    trace("retrace");
    moment(Moment::frame);
}

void Recorder::waiting_for_key() { moment(Moment::key); }

void Recorder::ended(int status, std::size_t heap_blocks_held) {
    moment(Moment::exit);
    trace("exit %d held %zu", status, heap_blocks_held);
    // Flushed here because end_run leaves by _Exit, which runs no destructor to close the trace.
    if (trace_) std::fflush(trace_);
}

void Recorder::moment(Moment m) {
    if (capture_dir_.empty()) return;
    switch (m) {
    case Moment::frame: if (plan_.frames.count(clock_.frames())) capture("frame"); break;
    case Moment::flip: if (plan_.flip) capture("flip"); break;
    case Moment::key: if (plan_.key) capture("key"); break;
    case Moment::mode: if (plan_.mode) capture("mode"); break;
    case Moment::exit: if (plan_.exit) capture("exit"); break;
    }
}

void Recorder::capture(const char* event) {
    // One count for all kinds of event, so names sort in the order taken: a flip in frame 120,
    // third overall, gives 0003-flip-f000120.
    ++capture_seq_;
    vga_.scan_out(frame_);
    char base[64];
    std::snprintf(base, sizeof base, "%04d-%s-f%06llu", capture_seq_, event,
                  static_cast<unsigned long long>(clock_.frames()));
    const std::string path = capture_dir_ + "/" + base;
    if (!write_indexed_png(path + ".png", frame_))
        std::fprintf(stderr, "pc: cannot write capture %s.png\n", path.c_str());
    if (std::FILE* f = std::fopen((path + ".dac").c_str(), "wb")) {
        // The raw 768 bytes of 6-bit levels that belong to this picture.
        std::fwrite(frame_.dac.data(), 1, frame_.dac.size(), f);
        std::fclose(f);
    }
    trace("capture %s", base);
}

}  // namespace pc
