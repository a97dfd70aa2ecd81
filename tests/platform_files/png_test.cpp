/*
 * Writes frames with pc::write_indexed_png and reads the files back with libpng, so the writer is
 * judged by an independent reader. The path runs from a pc::Frame to the fixture's own file,
 * through decode into a Decoded, and then to comparisons with the frame. Bad frames and a bad path
 * are expected to give false. The fixture removes the file after the test.
 */
#include "platform/png.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Decoded {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour_type = 0;
    std::vector<png_color> palette;
    std::vector<std::vector<std::uint8_t>> rows;
};

// Reads a PNG with libpng, which also checks every chunk's CRC. False when libpng refuses it.
bool decode_from(std::FILE* file, Decoded& out) {
    // The null handlers leave libpng its default error handling, which prints a message and then
    // jumps back to the setjmp below.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // An error in any later libpng call lands here, so the read calls below need no checks of
    // their own. The caller opened the file and closes it on both results.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_get_IHDR(png, info, &out.width, &out.height, &out.depth, &out.colour_type, nullptr, nullptr, nullptr);
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(png, info, &palette, &entries);
    // The entries belong to the png struct and must be copied before it is destroyed. Without a
    // PLTE chunk the pointer stays null and the count 0, which gives an empty palette.
    out.palette.assign(palette, palette + entries);
    out.rows.assign(out.height, std::vector<std::uint8_t>(png_get_rowbytes(png, info)));
    for (auto& row : out.rows) png_read_row(png, row.data(), nullptr);
    // Reads on to the end of the file, so damage after the last row is noticed too.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

Decoded decode(const std::string& path) {
    Decoded out;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        ADD_FAILURE() << "cannot open " << path;
        return out;
    }
    if (!decode_from(file, out)) {
        ADD_FAILURE() << "libpng refused " << path;
        // A refusal can come after the header or some rows were stored; the reset keeps half a
        // picture from reaching the expectations.
        out = Decoded{};
    }
    std::fclose(file);
    return out;
}

class PngTest : public testing::Test {
protected:
    // remove accepts a path that does not exist, as when a test wrote no file.
    void TearDown() override { std::filesystem::remove(path_); }
    // One file for each test: ctest runs them at the same time.
    const std::string path_ = testing::TempDir() + "pc_png_test_" +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                              std::to_string(getpid()) + ".png";
};

TEST_F(PngTest, WritesPixelsAndPaletteAsIndexedPng) {
    pc::Frame frame;
    frame.width = 5;
    frame.height = 3;
    for (int i = 0; i < 15; ++i) frame.pixels.push_back(std::uint8_t(i * 17));
    for (int i = 0; i < 768; ++i) frame.dac[i] = std::uint8_t(i % 64);
    frame.dac[765] = 0xFF;  // only the low six bits of a level count

    ASSERT_TRUE(pc::write_indexed_png(path_, frame));
    const auto png = decode(path_);
    EXPECT_EQ(png.width, 5u);
    EXPECT_EQ(png.height, 3u);
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colour_type, PNG_COLOR_TYPE_PALETTE);
    ASSERT_EQ(png.palette.size(), 256u);
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(png.palette[c].red, pc::dac_to_8bit(frame.dac[c * 3])) << c;
        EXPECT_EQ(png.palette[c].green, pc::dac_to_8bit(frame.dac[c * 3 + 1])) << c;
        EXPECT_EQ(png.palette[c].blue, pc::dac_to_8bit(frame.dac[c * 3 + 2])) << c;
    }
    // The loop compares with dac_to_8bit itself, so these two fixed values pin the scale: 0xFF
    // keeps its low six bits, 63, and becomes 255.
    EXPECT_EQ(png.palette[255].red, 255);
    EXPECT_EQ(png.palette[1].red, 12);  // level 3
    ASSERT_EQ(png.rows.size(), 3u);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(png.rows[y], std::vector<std::uint8_t>(frame.pixels.begin() + y * 5, frame.pixels.begin() + y * 5 + 5));
    }
}

TEST_F(PngTest, WritesAFullModeFrame) {
    pc::Frame frame;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) frame.pixels.push_back(std::uint8_t(x ^ y));
    ASSERT_TRUE(pc::write_indexed_png(path_, frame));
    const auto png = decode(path_);
    ASSERT_EQ(png.rows.size(), 200u);
    // The value is cut to a byte: 319 ^ 199 is 504, stored as 248.
    EXPECT_EQ(png.rows[199][319], std::uint8_t(319 ^ 199));
    EXPECT_EQ(png.rows[7][100], std::uint8_t(100 ^ 7));
}

// The short frame lacks one row of 320 pixels. The empty one has no pixels and width 0, so its
// pixel count agrees with its size and the size itself must be refused.
TEST_F(PngTest, RefusesBadFramesAndPaths) {
    pc::Frame short_frame;
    short_frame.pixels.resize(320 * 199);
    EXPECT_FALSE(pc::write_indexed_png(path_, short_frame));
    pc::Frame empty;
    empty.width = 0;
    EXPECT_FALSE(pc::write_indexed_png(path_, empty));
    pc::Frame good;
    good.pixels.resize(320 * 200);
    EXPECT_FALSE(pc::write_indexed_png("/nonexistent-folder/x.png", good));
}

}  // namespace
