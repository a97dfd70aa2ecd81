// Scan-out of a frame in each layout, and whole-screen copies and fills of display memory.
#include <benchmark/benchmark.h>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

void set_mode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

// Resets the machine before setting the mode, so a benchmark starts from the same state whichever
// ran before it.
void fresh(std::uint16_t mode) {
    pc::Settings s;
    s.budget_seconds = 1e9;
    pc::testing::reset(s);
    set_mode(mode);
}

void BM_ScanOutMode13(benchmark::State& state) {
    fresh(0x13);
    // The frame is built outside the timed loop and reused, so its construction is not measured.
    pc::Frame frame;
    for (auto _ : state) {
        pc::vga().scan_out(frame);
        // Marks the pixel pointer as used, which discourages the compiler from dropping work whose
        // result is not read.
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_ScanOutMode13);

void BM_ScanOutText(benchmark::State& state) {
    fresh(0x03);
    // Puts some characters on the screen so that the scan-out has text to draw.
    pc::print("The quick brown fox jumps over the lazy dog.\n");
    pc::Frame frame;
    for (auto _ : state) {
        pc::vga().scan_out(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_ScanOutText);

void BM_CopyScreenToDisplay(benchmark::State& state) {
    fresh(0x13);
    const pc::Segment screen = pc::static_block();
    for (auto _ : state) pc::copy_words(screen, 0, pc::kVideoSegment, 0, 32000);
    // 32000 words a pass are 64000 bytes, the figure the throughput is computed from.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 64000);
}
BENCHMARK(BM_CopyScreenToDisplay);

void BM_FillDisplay(benchmark::State& state) {
    fresh(0x13);
    for (auto _ : state) pc::fill(pc::kVideoSegment, 0, 3, 64000);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 64000);
}
BENCHMARK(BM_FillDisplay);

void BM_PixelStoresToDisplay(benchmark::State& state) {
    fresh(0x13);
    std::uint16_t off = 0;
    // The 16-bit offset wraps from 65535 to 0, so the stores walk the whole 64 KB segment,
    // including the 1536 bytes past the 64000 of the picture.
    for (auto _ : state) pc::poke(pc::kVideoSegment, off++, 1);
}
BENCHMARK(BM_PixelStoresToDisplay);

}  // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
