// The constraints the programs put on the sample files, checked on the files' bytes.
// Each check returns an empty string when the data meets it, else what is wrong.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sampledata {

using Bytes = std::vector<std::uint8_t>;

// Exactly the 800 bytes before the pixels and `rows` rows of 320; palette levels 0..63.
std::string check_cel(const Bytes& file, int rows);

// A picture for the cross-fade: at most 16 colour numbers in use, palette entry 0 black
// and no other entry black.
std::string check_fade_picture(const Bytes& file);

// A square of `side` × `side` pixels all of colour 0 somewhere in a full picture: the
// zoom fills colour 0 with its diagonal pattern, which shows plainly only on such an area.
std::string check_colour_zero_area(const Bytes& file, int side);

// The number of colour pairs besides pair 0 that merging `from` and `to` for the
// cross-fade makes: pixels of colour number 0 in both are skipped, and pixels whose two
// colours (as R, G, B) are black in both palettes take pair 0. Bytes missing from a
// short file count as 0, as in the programs' buffers.
int count_merge_pairs(const Bytes& from, const Bytes& to);

// At most 255 pairs besides pair 0, the most one palette holds.
std::string check_merge(const Bytes& from, const Bytes& to);

// No pixel in the starfield's own colours 32..63.
std::string check_logo(const Bytes& file);

// 50 lines of 80 visible characters, each line ended by CR LF, at least one block set.
std::string check_pattern(std::string_view text);

// 62 glyphs of 256 bytes, at least a quarter of each glyph background 0, every glyph
// but the space drawn.
std::string check_font(const Bytes& font);

// 768 bytes of levels 0..63, entry 0 black, no colour number of the font black.
std::string check_font_palette(const Bytes& palette, const Bytes& font);

// Reads the six files from `folder` and runs every check; the problems found.
std::vector<std::string> check_sample_files(const std::filesystem::path& folder);

}  // namespace sampledata
