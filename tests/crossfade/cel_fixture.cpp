/*
 * Packs pictures into 64800-byte CEL files, runs a program in a folder of them, and rebuilds the
 * palettes it sent from the port lines of its trace. bytes() and sample() must agree on the
 * layout: 32 header bytes, 768 palette levels, 64000 pixels. dac_bursts feeds fades, which groups
 * purely by count, and looks_like compares colours rather than numbers, because a merged picture
 * carries numbers of its own.
 */
#include "cel_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace crossfade_test {

std::array<std::uint8_t, 3> Cel::colour_at(std::size_t pixel) const {
    const std::size_t c = std::size_t(pixels[pixel]) * 3;
    return {palette[c], palette[c + 1], palette[c + 2]};
}

std::string Cel::bytes() const {
    std::string b(32, '\0');
    b.append(palette.begin(), palette.end());
    b.append(pixels.begin(), pixels.end());
    return b;
}

Cel sample(const std::string& name) {
    std::ifstream in(scenario::data_dir() + "/" + name, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    Cel cel;
    // A missing file reads as zero bytes. EXPECT only records the failure, so the size test below
    // is what keeps the copies inside the buffer, and the caller gets an all-black picture.
    EXPECT_EQ(bytes.size(), 64800u) << name;
    if (bytes.size() < 64800) return cel;
    std::copy(bytes.begin() + 32, bytes.begin() + 800, cel.palette.begin());
    std::copy(bytes.begin() + 800, bytes.begin() + 64800, cel.pixels.begin());
    return cel;
}

std::string folder_with(const std::string& tag, const std::vector<std::pair<std::string, Cel>>& pictures) {
    const std::string dir = scenario::temp_dir(tag);
    for (const auto& [name, cel] : pictures) scenario::write_file(dir + "/" + name, cel.bytes());
    return dir;
}

scenario::Run run_in(const std::string& program, const std::string& dir, const std::string& keys,
                     const std::string& capture_at) {
    return scenario::run({.program = program,
                          .keys = keys,
                          .capture_at = capture_at,
                          .env = {{"PC_BUDGET", "120"}},
                          .workdir = dir});
}

std::vector<Burst> dac_bursts(const scenario::Run& r) {
    std::vector<Burst> bursts;
    // Levels received by the open burst; 768 means none is open, so levels sent to 3C9 are ignored
    // until index 0 is written.
    std::size_t filled = 768;
    for (const std::string& line : r.events("out")) {
        const std::string port = line.substr(line.find("out ") + 4, 3);
        const int value = std::stoi(line.substr(line.size() - 2), nullptr, 16);
        if (port == "3C8") {
            // Entry-by-entry writing opens a burst at index 0, but index 1 follows after three
            // levels, so the burst is dropped here.
            if (filled < 768) bursts.pop_back();  // a single entry, not a burst
            filled = 768;
            if (value == 0) {
                bursts.push_back({scenario::frame_of(line), {}});
                filled = 0;
            }
        } else if (port == "3C9" && filled < 768) {
            bursts.back().palette[filled++] = std::uint8_t(value);
        }
    }
    // A burst cut off by the end of the run is dropped too.
    if (filled < 768) bursts.pop_back();
    return bursts;
}

bool looks_like(const std::vector<std::uint8_t>& screen, const Palette& palette, const Cel& picture) {
    if (screen.size() != 64000) return false;
    for (std::size_t p = 0; p < screen.size(); ++p) {
        const std::size_t c = std::size_t(screen[p]) * 3;
        if (std::array<std::uint8_t, 3>{palette[c], palette[c + 1], palette[c + 2]} != picture.colour_at(p))
            return false;
    }
    return true;
}

// With 64 frames a fade, 85 bursts give groups of 64 and 21. Only the last group may be short: a
// shorter fade earlier in the run would shift the cuts after it.
std::vector<std::vector<Burst>> fades(const scenario::Run& r, std::size_t frames) {
    const std::vector<Burst> bursts = dac_bursts(r);
    std::vector<std::vector<Burst>> cut;
    for (std::size_t i = 0; i < bursts.size(); i += frames)
        cut.emplace_back(bursts.begin() + long(i), bursts.begin() + long(std::min(i + frames, bursts.size())));
    return cut;
}

}  // namespace crossfade_test
