// Build-time tool: converts an 8x16 and an 8x8 PSF console font (gzip, PSF1 or PSF2,
// with a Unicode table) into the adapter's fonts in code page 437 order.
//   psf2font FONT16.psf.gz FONT8.psf.gz OUT.cpp
// A character the font lacks is drawn with the font's '?' and counted on stdout.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Code page 437 to Unicode; code 0 is blank and has no character.
constexpr char32_t kCp437[256] = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

struct PsfFont {
    unsigned height = 0;
    std::vector<std::vector<std::uint8_t>> glyphs;  // one byte a row
    std::map<char32_t, std::size_t> glyph_of;       // first glyph listing the character
};

std::optional<std::vector<std::uint8_t>> read_gzip(const std::string& path) {
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> data;
    std::uint8_t buffer[65536];
    int n;
    while ((n = gzread(in, buffer, sizeof buffer)) > 0) data.insert(data.end(), buffer, buffer + n);
    const bool failed = n < 0;
    gzclose(in);
    if (failed) return std::nullopt;
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
           std::uint32_t(d[at + 3]) << 24;
}

void add_glyphs(PsfFont& font, const std::vector<std::uint8_t>& d, std::size_t at, std::size_t count) {
    for (std::size_t g = 0; g < count; ++g) {
        const auto first = d.begin() + std::ptrdiff_t(at + g * font.height);
        font.glyphs.emplace_back(first, first + font.height);
    }
}

// PSF1: 16-bit little-endian entries a glyph, 0xFFFE starts sequences, 0xFFFF ends the glyph.
std::string parse_psf1(const std::vector<std::uint8_t>& d, PsfFont& font) {
    const unsigned mode = d[2];
    font.height = d[3];
    const std::size_t count = (mode & 1) ? 512 : 256;
    if (d.size() < 4 + count * font.height) return "truncated glyphs";
    if (!(mode & 2)) return "no Unicode table";
    add_glyphs(font, d, 4, count);
    std::size_t at = 4 + count * font.height;
    for (std::size_t g = 0; g < count; ++g) {
        bool in_sequences = false;
        for (;;) {
            if (at + 2 > d.size()) return "truncated Unicode table";
            const char32_t c = char32_t(d[at] | d[at + 1] << 8);
            at += 2;
            if (c == 0xFFFF) break;
            if (c == 0xFFFE) in_sequences = true;
            else if (!in_sequences) font.glyph_of.emplace(c, g);
        }
    }
    return "";
}

// One UTF-8 character at d[at]; advances at. Nullopt on a malformed byte sequence.
std::optional<char32_t> utf8_at(const std::vector<std::uint8_t>& d, std::size_t& at, std::size_t end) {
    const std::uint8_t lead = d[at++];
    int more = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0) return std::nullopt;
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0; --more) {
        if (at >= end || (d[at] & 0xC0) != 0x80) return std::nullopt;
        c = c << 6 | (d[at++] & 0x3F);
    }
    return c;
}

// PSF2: UTF-8 characters a glyph, 0xFE starts sequences, 0xFF ends the glyph.
std::string parse_psf2(const std::vector<std::uint8_t>& d, PsfFont& font) {
    if (d.size() < 32) return "truncated header";
    const std::uint32_t header_size = le32(d, 8), flags = le32(d, 12), count = le32(d, 16),
                        glyph_bytes = le32(d, 20), height = le32(d, 24), width = le32(d, 28);
    if (width != 8 || glyph_bytes != height || height == 0 || height > 64) return "glyphs are not 8 pixels wide";
    font.height = height;
    if (count > 65536 || d.size() < std::size_t(header_size) + std::size_t(count) * height) return "truncated glyphs";
    if (!(flags & 1)) return "no Unicode table";
    add_glyphs(font, d, header_size, count);
    std::size_t at = header_size + std::size_t(count) * height;
    for (std::size_t g = 0; g < count; ++g) {
        bool in_sequences = false;
        for (;;) {
            if (at >= d.size()) return "truncated Unicode table";
            if (d[at] == 0xFF) { ++at; break; }
            if (d[at] == 0xFE) { ++at; in_sequences = true; continue; }
            const auto c = utf8_at(d, at, d.size());
            if (!c) return "bad UTF-8 in the Unicode table";
            if (!in_sequences) font.glyph_of.emplace(*c, g);
        }
    }
    return "";
}

std::optional<PsfFont> load_psf(const std::string& path) {
    const auto data = read_gzip(path);
    if (!data) {
        std::fprintf(stderr, "psf2font: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    PsfFont font;
    std::string error;
    if (data->size() >= 4 && (*data)[0] == 0x36 && (*data)[1] == 0x04) error = parse_psf1(*data, font);
    else if (data->size() >= 32 && le32(*data, 0) == 0x864AB572) error = parse_psf2(*data, font);
    else error = "not a PSF font";
    if (!error.empty()) {
        std::fprintf(stderr, "psf2font: %s: %s\n", path.c_str(), error.c_str());
        return std::nullopt;
    }
    return font;
}

std::string base_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// The array in code page 437 order; false when the font has no '?' to stand in.
bool write_array(std::ostream& out, const std::string& path, const PsfFont& font, const char* name) {
    const auto question = font.glyph_of.find(U'?');
    if (question == font.glyph_of.end()) {
        std::fprintf(stderr, "psf2font: %s has no '?'\n", path.c_str());
        return false;
    }
    std::string missing;
    int missing_count = 0;
    out << "const std::uint8_t " << name << "[256][" << font.height << "] = {\n";
    for (int code = 0; code < 256; ++code) {
        std::vector<std::uint8_t> rows(font.height, 0);
        if (code != 0) {
            auto found = font.glyph_of.find(kCp437[code]);
            if (found == font.glyph_of.end()) {
                ++missing_count;
                char hex[8];
                std::snprintf(hex, sizeof hex, " %02X", code);
                missing += hex;
                found = question;
            }
            rows = font.glyphs[found->second];
        }
        out << "    {";
        for (unsigned r = 0; r < font.height; ++r) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", rows[r]);
            out << (r ? ", " : "") << hex;
        }
        out << "},\n";
    }
    out << "};\n";
    std::printf("psf2font: %s: %d of 255 characters missing, drawn as '?'%s%s\n", base_name(path).c_str(),
                missing_count, missing.empty() ? "" : ":", missing.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: psf2font FONT16.psf.gz FONT8.psf.gz OUT.cpp\n");
        return 2;
    }
    const std::string path16 = argv[1], path8 = argv[2];
    const auto font16 = load_psf(path16);
    const auto font8 = load_psf(path8);
    if (!font16 || !font8) return 1;
    if (font16->height != 16 || font8->height != 8) {
        std::fprintf(stderr, "psf2font: need an 8x16 and an 8x8 font\n");
        return 1;
    }
    std::ostringstream out;
    out << "// Generated by psf2font from " << base_name(path16) << " and " << base_name(path8)
        << ". Do not edit.\n\n#include \"platform/fonts.h\"\n\nnamespace pc {\n\n";
    if (!write_array(out, path16, *font16, "kFont8x16")) return 1;
    out << "\n";
    if (!write_array(out, path8, *font8, "kFont8x8")) return 1;
    out << "\n}  // namespace pc\n";
    std::ofstream file(argv[3], std::ios::binary);
    file << out.str();
    if (!file.flush()) {
        std::fprintf(stderr, "psf2font: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
