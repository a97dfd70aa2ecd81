// The merge of two pictures into a pair table and a merged picture, and the palette
// reader.
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "crossfade_fixture.h"

namespace {

using namespace crossfade;
using vgakit::RGB;

struct Colour {
    std::uint8_t index, r, g, b;
};

struct Pixel {
    std::int16_t x, y;
    std::uint8_t f, t;  // colour numbers in the first and the second picture
    std::uint8_t pair;  // expected in the merged picture
};

struct MergeCase {
    const char* name;
    std::vector<Colour> pal1, pal2;  // entries not listed are black
    std::vector<Pixel> pixels;       // every other pixel is 0 in both pictures
    int pairs;                       // pairs besides pair 0
};

class Merging : public CrossfadeTest, public ::testing::WithParamInterface<MergeCase> {};

// Entries not listed keep their value, so callers pass zeroed palettes to get black.
void fill(RGB* palette, const std::vector<Colour>& colours) {
    for (const Colour& c : colours) {
        palette[c.index][0] = c.r;
        palette[c.index][1] = c.g;
        palette[c.index][2] = c.b;
    }
}

// Copies the levels into a std::array, which compares by value and can be printed by GoogleTest.
std::array<std::uint8_t, 3> entry(const RGB& e) { return {e[0], e[1], e[2]}; }

TEST_P(Merging, GivesEachPixelItsPairAndTheTableItsColours) {
    const MergeCase& c = GetParam();
    RGB Pal1[256] = {}, Pal2[256] = {};
    fill(Pal1, c.pal1);
    fill(Pal2, c.pal2);
    // Merge takes the first picture from Vaddr and the second from the video segment, so both must
    // be drawn before the call. The result appears in Vaddr2.
    for (const Pixel& p : c.pixels) {
        vgakit::PutPixel(p.x, p.y, p.f, vgakit::Vaddr);
        vgakit::PutPixel(p.x, p.y, p.t, pc::kVideoSegment);
    }
    Merge(Pal1, Pal2);

    // Comparing the whole screen also catches a pair written at a wrong offset.
    std::vector<std::uint8_t> expected(64000, 0);
    for (const Pixel& p : c.pixels) expected[std::size_t(p.y * 320 + p.x)] = p.pair;
    std::vector<std::uint8_t> merged(64000);
    pc::read(vgakit::Vaddr2, 0, merged.data(), 64000);
    EXPECT_EQ(merged, expected);

    for (const Pixel& p : c.pixels) {
        // Pair 0 says nothing about the colours beneath it: colour 0 in both pictures gives pair 0
        // even when the palettes make it red and green, and the table entry stays black.
        if (p.pair == 0) continue;
        EXPECT_EQ(entry(source[p.pair]), entry(Pal1[p.f])) << p.x << "," << p.y;
        EXPECT_EQ(entry(dest[p.pair]), entry(Pal2[p.t])) << p.x << "," << p.y;
    }
    const std::array<std::uint8_t, 3> black{};
    for (int k = 0; k < 256; ++k) {
        // A combination that is black on both sides takes pair 0, so each used entry has a colour
        // in at least one half. Entry 0 and those above the last pair must be black in both.
        const bool used = k >= 1 && k <= c.pairs;
        EXPECT_EQ(entry(source[k]) != black || entry(dest[k]) != black, used) << "pair " << k;
    }
}

// In the first case column 0 is scanned first, so the pixel at 0,150 takes pair 1 and the one at
// 1,0 takes pair 2; a scan by rows would swap them. In the second case, colours 1 and 7 look
// alike, as do 2 and 9, so 1 over 2 and 7 over 9 share pair 1, while 7 over black needs pair 2.
INSTANTIATE_TEST_SUITE_P(
    Pictures, Merging,
    ::testing::Values(
        MergeCase{"numbered_as_first_met_column_by_column",
                  {{1, 10, 0, 0}, {2, 0, 20, 0}},
                  {{1, 0, 0, 30}},
                  {{0, 150, 2, 1, 1}, {1, 0, 1, 0, 2}, {1, 10, 2, 1, 1}, {3, 3, 1, 1, 3}, {319, 199, 1, 0, 2}},
                  3},
        MergeCase{"same_colours_under_other_numbers_share_a_pair",
                  {{1, 5, 5, 5}, {7, 5, 5, 5}},
                  {{2, 1, 2, 3}, {9, 1, 2, 3}},
                  {{0, 0, 1, 2, 1}, {0, 1, 7, 9, 1}, {0, 2, 7, 0, 2}},
                  2},
        MergeCase{"colour_zero_in_both_is_skipped_even_when_not_black",
                  {{0, 63, 0, 0}},
                  {{0, 0, 63, 0}},
                  {{0, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {20, 20, 1, 0, 1}, {30, 30, 0, 1, 2}},
                  2},
        MergeCase{"black_in_both_palettes_takes_pair_zero",
                  {{1, 1, 1, 1}},
                  {},
                  {{0, 0, 3, 4, 0}, {1, 1, 200, 0, 0}, {2, 2, 1, 0, 1}, {3, 3, 0, 255, 0}},
                  1},
        MergeCase{"identical_pictures_give_one_pair_a_colour",
                  {{1, 10, 20, 30}, {2, 30, 20, 10}},
                  {{1, 10, 20, 30}, {2, 30, 20, 10}},
                  {{0, 0, 1, 1, 1}, {0, 1, 2, 2, 2}, {5, 5, 1, 1, 1}, {6, 6, 0, 0, 0}},
                  2}),
    [](const auto& test) { return std::string(test.param.name); });

// Colours 1..255 of the first picture, all different and none black, side by side on
// row 0 over a black second picture: 255 pairs.
class FullTable : public CrossfadeTest {
protected:
    void SetUp() override {
        CrossfadeTest::SetUp();
        for (int i = 1; i < 256; ++i) {
            // Red and green hold the two base-64 digits of i, so no two colours are equal: 63
            // gives 63, 0 and 64 gives 0, 1.
            Pal1[i][0] = std::uint8_t(i % 64);
            Pal1[i][1] = std::uint8_t(i / 64);
            vgakit::PutPixel(std::int16_t(i), 0, std::uint8_t(i), vgakit::Vaddr);
        }
    }

    // GoogleTest builds a new fixture for each test, so a change to these palettes does not reach
    // the next one.
    RGB Pal1[256] = {}, Pal2[256] = {};
};

using FullTableDeathTest = FullTable;

TEST_F(FullTable, HoldsTwoHundredFiftyFivePairs) {
    Merge(Pal1, Pal2);
    EXPECT_EQ(vgakit::GetPixel(255, 0, vgakit::Vaddr2), 255);
    EXPECT_EQ(entry(source[255]), entry(Pal1[255]));
}

TEST_F(FullTableDeathTest, TheTwoHundredFiftySixthPairEndsTheProgram) {
    // The pixel at 300,0 pairs 1, 0, 0 with 0, 0, 9. Without this blue level it would share pair
    // 1. Its column comes after columns 1 to 255, so the table is already full when it is met.
    Pal2[1][2] = 9;
    vgakit::PutPixel(300, 0, 1, vgakit::Vaddr);
    vgakit::PutPixel(300, 0, 1, pc::kVideoSegment);
    // The statement runs in a child process, so the exit does not end the test program. The empty
    // pattern accepts any error output.
    EXPECT_EXIT(Merge(Pal1, Pal2), ::testing::ExitedWithCode(1), "");
}

// --- loadcelpal

class Loadcelpal : public CrossfadeTest {
protected:
    // The file is named after the running test, so a second call in the same test replaces the
    // first file. The temporary stream closes at the end of its statement, so the file is complete
    // when the path is returned.
    std::string file_of(const std::string& bytes) {
        const std::string path =
            ::testing::TempDir() + "loadcelpal-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

using LoadcelpalDeathTest = Loadcelpal;

TEST_F(Loadcelpal, ReadsTheSevenHundredSixtyEightBytesAfterTheHeader) {
    // Header bytes of 63 and pixel bytes of 7 differ from the levels next to them, so reading from
    // a wrong offset shows up.
    std::string bytes(32, '\x3F');
    for (int i = 0; i < 768; ++i) bytes += char(i % 64);
    bytes += std::string(64000, '\x07');
    RGB palette[256] = {};
    loadcelpal(file_of(bytes).c_str(), palette);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(palette[i / 3][i % 3], i % 64) << i;
}

TEST_F(Loadcelpal, AShortFileFillsOnlyTheFront) {
    RGB palette[256] = {};
    // Four bytes after the header fill entry 0 and the red of entry 1.
    loadcelpal(file_of(std::string(32, '\0') + "\x01\x02\x03\x04").c_str(), palette);
    EXPECT_EQ(entry(palette[0]), (std::array<std::uint8_t, 3>{1, 2, 3}));
    EXPECT_EQ(palette[1][0], 4);
    for (int i = 4; i < 768; ++i) ASSERT_EQ(palette[i / 3][i % 3], 0) << i;
    // Twenty bytes do not even cover the header, so the palette must keep what the first call left
    // in it.
    loadcelpal(file_of(std::string(20, '\x3F')).c_str(), palette);
    EXPECT_EQ(palette[1][0], 4);
}

TEST_F(LoadcelpalDeathTest, AFileThatCannotBeOpenedEndsTheProgram) {
    RGB palette[256] = {};
    EXPECT_EXIT(loadcelpal("no-such-picture.cel", palette), ::testing::ExitedWithCode(1), "");
}

}  // namespace
