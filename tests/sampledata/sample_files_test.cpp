/*
 * Generates the sample files in a temporary folder and tests them as finished files. The fixture
 * writes a new set before each test and removes the folder afterwards. The tests check sizes and
 * the generator's own rules, compare the bytes with a second run and with the data folder, and
 * then read pixels and palettes straight from the encoded pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/vga.h"
#include "tools/sampledata/cel_file.h"
#include "tools/sampledata/checks.h"
#include "tools/sampledata/sample_set.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNames[] = {"from.cel", "to.cel", "side1.cel", "bkg.dat", "MOSSBANK.FNT", "PALLETTE.COL"};

sampledata::Bytes read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the sample files into a fresh temporary folder.
class SampleFiles : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/pc_samples_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // An empty string means success. A failure here is fatal, so the test body does not run on
        // missing files.
        ASSERT_EQ(sampledata::write_sample_files(dir_), "");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
};

TEST_F(SampleFiles, HaveTheirSizesAndMeetEveryConstraint) {
    // The pictures have 800 bytes ahead of their pixels, 320 to a row: 200 rows make 64800 and the
    // logo's 50 rows make 16800. The pattern is 50 lines of 80 characters with CR LF, 50 × 82 =
    // 4100.
    const std::pair<const char*, std::uintmax_t> sizes[] = {
        {"from.cel", 64800}, {"to.cel", 64800},      {"side1.cel", 16800},
        {"bkg.dat", 4100},   {"MOSSBANK.FNT", 15872}, {"PALLETTE.COL", 768}};
    for (const auto& [name, size] : sizes) EXPECT_EQ(fs::file_size(dir_ / name), size) << name;
    for (const std::string& problem : sampledata::check_sample_files(dir_)) ADD_FAILURE() << problem;
}

TEST_F(SampleFiles, AreTheSameOnEveryRunAndInTheDataFolder) {
    // This folder does not exist yet, so the writer has to create it. It lies inside dir_ and is
    // removed with it.
    const fs::path again = dir_ / "again";
    ASSERT_EQ(sampledata::write_sample_files(again), "");
    for (const char* name : kNames) {
        EXPECT_EQ(read(dir_ / name), read(again / name)) << name;
        // Ties the stored files to the generator: when its output changes, this fails until the
        // data folder holds the new files.
        EXPECT_EQ(read(dir_ / name), read(fs::path(PC_DATA_DIR) / name)) << name << " in the data folder";
    }
}

TEST_F(SampleFiles, PicturesDifferOverMostOfTheScreen) {
    const sampledata::Bytes from = read(dir_ / "from.cel"), to = read(dir_ / "to.cel");
    int differing = 0;
    for (std::size_t i = sampledata::kCelPixelOffset; i < from.size(); ++i) {
        // Looks the pixel up in its own picture's palette, since the same number can be a
        // different colour in the two pictures: number 5 has its levels at bytes 15 to 17 of the
        // palette.
        const auto colour = [i](const sampledata::Bytes& cel) {
            const std::size_t at = sampledata::kCelHeaderSize + std::size_t(cel[i]) * 3;
            return std::array{cel[at], cel[at + 1], cel[at + 2]};
        };
        differing += colour(from) != colour(to);
    }
    // More than 48000 of the 64000 pixels must change colour.
    EXPECT_GT(differing, 320 * 200 * 3 / 4);
}

// The first picture's colour 0 shows both rules for it: the zoom's pattern (the
// generator's check) and the merge, which skips pixels of colour 0 in both pictures.
TEST_F(SampleFiles, PicturesShareAnAreaOfColourZero) {
    const sampledata::Bytes from = read(dir_ / "from.cel"), to = read(dir_ / "to.cel");
    int both = 0;
    // Counts the shared zeros wherever they lie; their shape plays no part in this total.
    for (std::size_t i = sampledata::kCelPixelOffset; i < from.size(); ++i) both += from[i] == 0 && to[i] == 0;
    EXPECT_GT(both, 32 * 32);
}

// The logo's own palette records how the starfield shows it: the default colours with
// the four the starfield sets.
TEST_F(SampleFiles, LogoPaletteMatchesTheStarfieldsColours) {
    const sampledata::Bytes logo = read(dir_ / "side1.cel");
    std::array<std::uint8_t, 768> shown = pc::default_palette_mode13();
    const std::pair<int, std::array<std::uint8_t, 3>> set_by_starfield[] = {
        {19, {60, 0, 0}}, {101, {40, 0, 0}}, {136, {30, 0, 0}}, {247, {20, 20, 20}}};
    for (const auto& [index, rgb] : set_by_starfield)
        std::copy(rgb.begin(), rgb.end(), shown.begin() + index * 3);
    // Gathers the colour numbers that occur in the pixels. The palette is compared for these
    // alone, so an entry no pixel uses may differ.
    std::set<int> used(logo.begin() + sampledata::kCelPixelOffset, logo.end());
    for (int c : used)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(logo[sampledata::kCelHeaderSize + std::size_t(c * 3 + k)], shown[std::size_t(c * 3 + k)])
                << "colour " << c;
}

}  // namespace
