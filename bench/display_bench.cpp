// Scan-out of a frame in each layout, and whole-screen copies and fills of display memory,
// each beside a floor: the same work as a plain loop over host memory.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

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

constexpr std::uint32_t kScreen = 64000;

std::uint8_t pattern(std::uint32_t i) { return std::uint8_t(i * 7 + i / 320); }

void draw_pattern() {
    for (std::uint32_t i = 0; i < kScreen; ++i)
        pc::poke(pc::kVideoSegment, std::uint16_t(i), pattern(i));
}

void BM_ScanOutMode13(benchmark::State& state) {
    fresh(0x13);
    draw_pattern();
    pc::Frame frame;
    for (auto _ : state) {
        pc::vga().scan_out(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_ScanOutMode13);

void BM_ScanOutToRgbMode13(benchmark::State& state) {
    fresh(0x13);
    draw_pattern();
    pc::RgbFrame frame;
    for (auto _ : state) {
        pc::vga().scan_out_rgb(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ScanOutToRgbMode13);

// Colour numbers to 32-bit colours through a table, in one plain loop.
void BM_PaletteLookupFloor(benchmark::State& state) {
    fresh(0x13);
    std::vector<std::uint8_t> colours(kScreen);
    for (std::uint32_t i = 0; i < kScreen; ++i) colours[i] = pattern(i);
    std::array<std::uint32_t, 256> rgb;
    for (std::size_t i = 0; i < 256; ++i) rgb[i] = pc::dac_to_rgb(&pc::vga().dac()[i * 3]);
    std::vector<std::uint32_t> pixels(kScreen);
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < kScreen; ++i) pixels[i] = rgb[colours[i]];
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaletteLookupFloor);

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
    for (auto _ : state) pc::copy_words(screen, 0, pc::kVideoSegment, 0, kScreen / 2);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_CopyScreenToDisplay);

void BM_CopyScreenToScreen(benchmark::State& state) {
    fresh(0x13);
    const pc::Segment from = pc::static_block(), to = pc::static_block();
    for (auto _ : state) pc::copy_words(from, 0, to, 0, kScreen / 2);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_CopyScreenToScreen);

// 64000 bytes in a plain loop of 8-byte words. A loop of single bytes would be compiled
// into memcpy, which takes a far slower path (rep movsb) at this size on our machines.
void BM_CopyFloor(benchmark::State& state) {
    std::vector<std::uint8_t> from(kScreen, 1), to(kScreen);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kScreen; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, &from[i], 8);
            std::memcpy(&to[i], &w, 8);
        }
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_CopyFloor);

void BM_FillDisplay(benchmark::State& state) {
    fresh(0x13);
    for (auto _ : state) pc::fill(pc::kVideoSegment, 0, 3, kScreen);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_FillDisplay);

// A heap screen cleared as the object unit's Cls does it: words of the colour twice.
void BM_ClearScreen(benchmark::State& state) {
    fresh(0x13);
    const pc::Segment screen = pc::static_block();
    for (auto _ : state) pc::fill_words(screen, 0, 0x0303, kScreen / 2);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_ClearScreen);

void BM_FillFloor(benchmark::State& state) {
    std::vector<std::uint8_t> screen(kScreen);
    for (auto _ : state) {
        std::memset(screen.data(), 3, kScreen);
        benchmark::DoNotOptimize(screen.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * kScreen);
}
BENCHMARK(BM_FillFloor);

void BM_PixelStoresToDisplay(benchmark::State& state) {
    fresh(0x13);
    std::uint16_t off = 0;
    // The 16-bit offset wraps from 65535 to 0, so the stores walk the whole 64 KB segment,
    // including the 1536 bytes past the 64000 of the picture.
    for (auto _ : state) pc::poke(pc::kVideoSegment, off++, 1);
}
BENCHMARK(BM_PixelStoresToDisplay);

// The same with chain-4 off and every plane in the map mask (a block mode's pokes).
void BM_PlanarStoresToDisplay(benchmark::State& state) {
    fresh(0x13);
    pc::outpw(0x3C4, 0x0604);
    pc::outpw(0x3C4, 0x0F02);
    std::uint16_t off = 0;
    for (auto _ : state) {
        pc::poke(pc::kVideoSegment, off, std::uint8_t(off));
        ++off;
    }
}
BENCHMARK(BM_PlanarStoresToDisplay);

}  // namespace

// Supplies main, which runs the benchmarks registered above.
BENCHMARK_MAIN();
