// starfly and starflylogo run headless: the band, the star window, the palette, the
// logo file and its faults, the seed from the time of day.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

using Rows = std::vector<std::vector<std::uint8_t>>;

// A CEL file whose pixel rows are these.
std::string cel_file(const Rows& rows) {
    // Pixels start after 800 bytes, the same offset that sample_logo() skips. The filler value
    // 0x11 occurs in none of the generated rows, so a header drawn as pixels would show as a
    // mismatch.
    std::string bytes(800, '\x11');
    for (const auto& row : rows) bytes.append(row.begin(), row.end());
    return bytes;
}

// The colours run diagonally, so neighbouring rows and columns differ and a shifted picture is
// noticed. With first colour 200, the pixel at x = 3, y = 5 is 200 + 8 % 7 = 201. First colours up
// to 249 stay within a byte.
Rows rows_of(int count, std::uint8_t first_colour) {
    Rows rows;
    for (int y = 0; y < count; ++y) {
        std::vector<std::uint8_t> row(320);
        for (int x = 0; x < 320; ++x)
            row[std::size_t(x)] = std::uint8_t(first_colour + (x + y) % 7);
        rows.push_back(row);
    }
    return rows;
}

// The sample logo's first 50 rows.
Rows sample_logo() {
    // Binary mode keeps the bytes unchanged. The file must hold at least 800 + 50 * 320 = 16800 of
    // them, since the iterators below are not checked against its end.
    std::ifstream in(scenario::data_dir() + "/side1.cel", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Rows rows;
    for (int y = 0; y < 50; ++y)
        rows.emplace_back(bytes.begin() + 800 + y * 320, bytes.begin() + 800 + (y + 1) * 320);
    return rows;
}

// A fixed default time gives the same star field in every run. Frame 4 is captured before the
// script sends Esc, which follows a wait of 6 frames.
scenario::Run run_stars(const std::string& program, const std::string& dir,
                        const std::string& time = "12:00:00") {
    return scenario::run({.program = program,
                          .keys = "+6f Esc",
                          .capture_at = "4",
                          .env = {{"PC_BUDGET", "10"}, {"PC_TIME", time}},
                          .workdir = dir});
}

// The band shows these rows (black below them); row 50 and column 0 stay black; every
// other pixel is black or a star of the ramp 32..63.
void expect_screen(const pc::Frame& f, const Rows& band) {
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 320; ++x) {
            // Rows past the end of the band are expected black, so an empty band means 50 black
            // rows.
            const int want = y < int(band.size()) ? band[std::size_t(y)][std::size_t(x)] : 0;
            ASSERT_EQ(scenario::pixel(f, x, y), want) << x << "," << y;
        }
    int stars = 0;
    for (int y = 50; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int c = scenario::pixel(f, x, y);
            if (y == 50 || x == 0) {
                ASSERT_EQ(c, 0) << x << "," << y;
            }
            ASSERT_TRUE(c == 0 || (c >= 32 && c <= 63)) << x << "," << y << ": " << c;
            // Counts lit pixels, so stars that share a pixel count once; the check below therefore
            // asks for a minimum.
            stars += c != 0;
        }
    EXPECT_GT(stars, 100);
    // The ramp runs from red 10 and blue 30 at colour 32 to red 41 and blue 61 at colour 63.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(f.dac[3 * (32 + i)], i + 10);
        EXPECT_EQ(f.dac[3 * (32 + i) + 2], i + 30);
    }
    EXPECT_EQ(f.dac[3 * 19], 60);
    EXPECT_EQ(f.dac[3 * 101], 40);
    EXPECT_EQ(f.dac[3 * 136], 30);
    // Byte 3 * c is a colour's red; the + 1 picks the green of colour 247.
    EXPECT_EQ(f.dac[3 * 247 + 1], 20);
}

// A normal run prints nothing and sets the mode exactly twice, graphics first and text last.
void expect_normal_end(const scenario::Run& r) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("mode 13"), std::string::npos);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
}

struct Band {
    const char* name;
    const char* program;
    Rows file;   // side1.cel's rows; none: the sample file
    Rows shown;  // the band's rows (with the sample file: its first 50)
    friend std::ostream& operator<<(std::ostream& os, const Band& c) { return os << c.name; }
};

class BandTest : public ::testing::TestWithParam<Band> {};

TEST_P(BandTest, StarsFlyUnderTheBandUntilEsc) {
    const Band& b = GetParam();
    const std::string dir = scenario::temp_dir(b.name);
    // An empty file entry selects the sample logo. The starfly case supplies a file but an empty
    // shown, so the band must stay black even with a logo in the directory.
    if (b.file.empty())
        scenario::copy_data_files(dir, {"side1.cel"});
    else
        scenario::write_file(dir + "/side1.cel", cel_file(b.file));
    const scenario::Run r = run_stars(b.program, dir);
    expect_normal_end(r);
    ASSERT_EQ(r.captures.size(), 1u);
    expect_screen(r.captures[0].frame, b.file.empty() ? sample_logo() : b.shown);
}

// The long file has 60 rows, of which the last 10 must not reach the star window; the short one
// has 10, so rows 10 to 49 must be black.
INSTANTIATE_TEST_SUITE_P(
    Programs, BandTest,
    ::testing::Values(Band{"starfly_leaves_the_band_black", "starfly", rows_of(50, 100), {}},
                      Band{"starflylogo_sample", "starflylogo", {}, {}},
                      Band{"starflylogo_long_file_first_50_rows", "starflylogo", rows_of(60, 200),
                           rows_of(50, 200)},
                      Band{"starflylogo_short_file_black_below", "starflylogo", rows_of(10, 200),
                           rows_of(10, 200)}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StarflyLogo, MissingLogoFileEndsInTextModeWithCode1) {
    // Nothing is put into the directory here, so the program finds no side1.cel.
    const scenario::Run r = run_stars("starflylogo", scenario::temp_dir("nologo"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Error opening file side1.cel\n");
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_NE(modes.back().find("mode 03"), std::string::npos);
}

// Program, directory, keys and captured frame are the same in the three runs, so the time is the
// one thing that differs. Equal times must give equal pixels, and a single second more must change
// them.
TEST(Starfly, TimeOfDaySeedsTheField) {
    const std::string dir = scenario::temp_dir("seed");
    const scenario::Run a = run_stars("starfly", dir, "09:30:00");
    const scenario::Run b = run_stars("starfly", dir, "09:30:00");
    const scenario::Run c = run_stars("starfly", dir, "09:30:01");
    ASSERT_EQ(a.captures.size(), 1u);
    ASSERT_EQ(b.captures.size(), 1u);
    ASSERT_EQ(c.captures.size(), 1u);
    EXPECT_EQ(a.captures[0].frame.pixels, b.captures[0].frame.pixels);
    EXPECT_NE(a.captures[0].frame.pixels, c.captures[0].frame.pixels);
}

}  // namespace
