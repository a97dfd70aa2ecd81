/*
 * Tests the bytes of six sample files against fixed limits and gathers each failure as a line of
 * text. check_sample_files loads all the files first, because some checks compare two of them,
 * then hands them to the single checks. A CEL file of the wrong size still goes through the later
 * checks, so one file can give several lines. Checks that index bytes directly compare the size
 * first. No state is kept between calls.
 */
#include "tools/sampledata/checks.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "tools/sampledata/cel_file.h"
#include "tools/sampledata/font.h"
#include "tools/sampledata/plasma_pattern.h"

namespace sampledata {

namespace {

constexpr std::size_t kFullPixels = std::size_t(kWidth * kFullRows);
constexpr int kZoomPatternSide = 32;

// Offsets past the end read as 0, so the callers can still run on a file that check_cel has found
// too short.
std::uint8_t byte_at(const Bytes& bytes, std::size_t offset) {
    return offset < bytes.size() ? bytes[offset] : 0;
}

using Colour = std::array<std::uint8_t, 3>;

// Index 255 reads bytes 797 to 799, the last three before the pixels. A higher index would take
// pixel bytes for a colour.
Colour cel_colour(const Bytes& file, int index) {
    const std::size_t at = kCelHeaderSize + std::size_t(index) * 3;
    return {byte_at(file, at), byte_at(file, at + 1), byte_at(file, at + 2)};
}

bool is_black(const Colour& c) { return c == Colour{0, 0, 0}; }

// Indexes without a bounds test, so the caller must first make sure that from + count bytes exist.
// The position in the message counts from the start of the palette, not of the file.
std::optional<std::string> first_level_above_63(const Bytes& bytes, std::size_t from, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[from + i] > 63)
            return "level " + std::to_string(bytes[from + i]) + " at palette byte " + std::to_string(i);
    return std::nullopt;
}

std::optional<Bytes> read_file(const std::filesystem::path& path) {
    // Binary mode keeps the CR LF pairs that check_pattern needs on systems whose text mode would
    // change them.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string check_cel(const Bytes& file, int rows) {
    // 200 rows give 800 + 64000 = 64800 bytes, 50 rows give 16800. Returning on a mismatch also
    // keeps the palette reads below within the file.
    const std::size_t expected = kCelPixelOffset + std::size_t(kWidth * rows);
    if (file.size() != expected)
        return "size " + std::to_string(file.size()) + ", expected " + std::to_string(expected);
    if (auto bad = first_level_above_63(file, kCelHeaderSize, 768)) return *bad;
    return {};
}

std::string check_fade_picture(const Bytes& file) {
    std::set<int> used;
    // Counts colour numbers, not colours: two numbers with the same R, G, B count as two.
    for (std::size_t i = kCelPixelOffset; i < file.size(); ++i) used.insert(file[i]);
    if (used.size() > 16) return std::to_string(used.size()) + " colours in use, at most 16 allowed";
    if (!is_black(cel_colour(file, 0))) return "colour 0 is not black";
    for (int i = 1; i < 256; ++i)
        if (is_black(cel_colour(file, i))) return "colour " + std::to_string(i) + " is black";
    return {};
}

std::string check_colour_zero_area(const Bytes& file, int side) {
    // here[x]: the side of the largest colour-0 square whose lower right pixel is x - 1.
    const std::size_t width = kWidth;
    // Slot 0 of both rows stays 0 as a left border and above starts as zeros, so the first row and
    // column need no special case.
    std::vector<int> above(width + 1, 0), here(width + 1, 0);
    for (std::size_t y = 0; y < kFullRows; ++y) {
        for (std::size_t x = 1; x <= width; ++x) {
            const bool zero = byte_at(file, kCelPixelOffset + y * width + x - 1) == 0;
            // A square ending here is one larger than the smallest of those ending to the upper
            // left, above and to the left: 3, 2 and 4 give 1 + 2 = 3.
            here[x] = zero ? 1 + std::min({above[x - 1], above[x], here[x - 1]}) : 0;
            if (here[x] >= side) return {};
        }
        // The stale row now in here is overwritten from left to right, so here[x - 1] already
        // belongs to the current row when it is read.
        std::swap(above, here);
    }
    return "no area of " + std::to_string(side) + " by " + std::to_string(side) + " pixels in colour 0";
}

int count_merge_pairs(const Bytes& from, const Bytes& to) {
    std::set<std::array<std::uint8_t, 6>> pairs;
    for (std::size_t i = 0; i < kFullPixels; ++i) {
        const std::uint8_t f = byte_at(from, kCelPixelOffset + i), t = byte_at(to, kCelPixelOffset + i);
        if (f == 0 && t == 0) continue;
        const Colour a = cel_colour(from, f), b = cel_colour(to, t);
        if (is_black(a) && is_black(b)) continue;  // pair 0
        // Keyed by the six levels, not by the colour numbers, so different numbers that show the
        // same two colours share one pair.
        pairs.insert({a[0], a[1], a[2], b[0], b[1], b[2]});
    }
    return int(pairs.size());
}

std::string check_merge(const Bytes& from, const Bytes& to) {
    const int pairs = count_merge_pairs(from, to);
    // Two pictures that each pass the 16-colour limit can still make 16 × 16 = 256 combinations,
    // one too many, so this needs its own check.
    if (pairs > 255) return std::to_string(pairs) + " colour pairs, at most 255 fit";
    return {};
}

std::string check_logo(const Bytes& file) {
    for (std::size_t i = kCelPixelOffset; i < file.size(); ++i) {
        if (file[i] >= 32 && file[i] <= 63) {
            // The 326th pixel has index 325 and is reported as (5, 1).
            const std::size_t pixel = i - kCelPixelOffset;
            return "star colour " + std::to_string(file[i]) + " at (" + std::to_string(pixel % kWidth) + ", " +
                   std::to_string(pixel / kWidth) + ")";
        }
    }
    return {};
}

std::string check_pattern(std::string_view text) {
    constexpr std::size_t kLineLength = kPatternColumns + 2;
    // 82 × 50 = 4100 bytes. Past this test no substr below can start beyond the end of the text.
    if (text.size() != kLineLength * kPatternLines)
        return "size " + std::to_string(text.size()) + ", expected " + std::to_string(kLineLength * kPatternLines);
    bool any_block = false;
    for (int y = 0; y < kPatternLines; ++y) {
        const std::string_view line = text.substr(std::size_t(y) * kLineLength, kLineLength);
        if (line.substr(kPatternColumns) != "\r\n") return "line " + std::to_string(y + 1) + " does not end in CR LF";
        for (char c : line.substr(0, kPatternColumns)) {
            // Bytes above 127 fail whether char is signed or not: they are either negative or
            // greater than '~'. A space fails too.
            if (c < '!' || c > '~') return "line " + std::to_string(y + 1) + " holds a character that is not visible";
            any_block = any_block || c != '0';
        }
    }
    if (!any_block) return "every block is empty";
    return {};
}

std::string check_font(const Bytes& font) {
    if (font.size() != std::size_t(kGlyphCount * kGlyphBytes))
        return "size " + std::to_string(font.size()) + ", expected " + std::to_string(kGlyphCount * kGlyphBytes);
    for (int k = 0; k < kGlyphCount; ++k) {
        const auto first = font.begin() + k * kGlyphBytes;
        const auto background = std::count(first, first + kGlyphBytes, std::uint8_t{0});
        const std::string name = "glyph of code " + std::to_string(32 + k);
        // At least 64 of the 256 bytes must be 0.
        if (background * 4 < kGlyphBytes) return name + " has less than a quarter background";
        if (k != 0 && background == kGlyphBytes) return name + " is blank";
    }
    return {};
}

std::string check_font_palette(const Bytes& palette, const Bytes& font) {
    if (palette.size() != 768) return "size " + std::to_string(palette.size()) + ", expected 768";
    if (auto bad = first_level_above_63(palette, 0, 768)) return *bad;
    if (palette[0] != 0 || palette[1] != 0 || palette[2] != 0) return "colour 0 is not black";
    for (std::uint8_t c : font) {
        // The size test above makes this index valid for every byte value: 255 gives 765 to 767.
        const std::size_t at = std::size_t(c) * 3;
        if (c != 0 && palette[at] == 0 && palette[at + 1] == 0 && palette[at + 2] == 0)
            return "font colour " + std::to_string(c) + " is black";
    }
    return {};
}

std::vector<std::string> check_sample_files(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    auto report = [&problems](const char* name, const std::string& problem) {
        if (!problem.empty()) problems.push_back(std::string(name) + ": " + problem);
    };
    std::array<Bytes, 6> files;
    // The order must match the names bound to the files below, or a check would run on another
    // file's bytes.
    static constexpr const char* kNames[6] = {"from.cel", "to.cel", "side1.cel", "bkg.dat", "MOSSBANK.FNT",
                                              "PALLETTE.COL"};
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::optional<Bytes> bytes = read_file(folder / kNames[i]);
        if (!bytes) {
            report(kNames[i], "cannot be read");
            // Stops at the first unreadable file, since the checks below expect all six to be
            // loaded.
            return problems;
        }
        files[i] = std::move(*bytes);
    }
    const auto& [from, to, logo, pattern, font, font_palette] = files;
    report("from.cel", check_cel(from, kFullRows));
    report("from.cel", check_fade_picture(from));
    report("from.cel", check_colour_zero_area(from, kZoomPatternSide));
    report("to.cel", check_cel(to, kFullRows));
    report("to.cel", check_fade_picture(to));
    report("from.cel and to.cel", check_merge(from, to));
    report("side1.cel", check_cel(logo, 50));
    report("side1.cel", check_logo(logo));
    report("bkg.dat", check_pattern(std::string_view(reinterpret_cast<const char*>(pattern.data()), pattern.size())));
    report("MOSSBANK.FNT", check_font(font));
    report("PALLETTE.COL", check_font_palette(font_palette, font));
    return problems;
}

}  // namespace sampledata
