// The picture and palette from from.cel: the palette into the DAC, the pixels into the
// first virtual screen, colour 0 replaced by the diagonal pattern.
#include <filesystem>
#include <string>

#include "tests/scenario/scenario.h"
#include "tests/zoom/zoom_fixture.h"

namespace {

// Runs the test inside a folder of its own, where the program's files are looked for.
class PictureTest : public ZoomTest {
protected:
    void SetUp() override {
        ZoomTest::SetUp();
        home_ = std::filesystem::current_path();
        std::filesystem::current_path(scenario::temp_dir("zoom_picture"));
    }
    void TearDown() override { std::filesystem::current_path(home_); }

private:
    std::filesystem::path home_;
};

std::string cel_bytes(int palette_bytes, bool with_pixels) {
    std::string bytes(32, '\x7F');
    for (int i = 0; i < palette_bytes; ++i) bytes += char(i % 61 + 1);
    if (with_pixels)
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) bytes += char(x % 3 == 0 ? 0 : 1 + (x + 2 * y) % 200);
    return bytes;
}

TEST_F(PictureTest, PaletteGoesToTheDacAndEmptyPixelsTakeTheDiagonalPattern) {
    scenario::write_file("from.cel", cel_bytes(768, true));
    zoom::init();
    pc::Frame frame;
    pc::vga().scan_out(frame);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(frame.dac[std::size_t(i)], i % 61 + 1) << i;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const int want = x % 3 == 0 ? (x + y) % 256 : 1 + (x + 2 * y) % 200;
            ASSERT_EQ(at(vgakit::Vaddr, x, y), want) << x << "," << y;
        }
    EXPECT_EQ(at(vgakit::Vaddr, 0, 0), 0);
    EXPECT_EQ(at(vgakit::Vaddr, 156, 100), 0);
}

TEST_F(PictureTest, PaletteEntriesMissingFromAShortFileAreBlack) {
    scenario::write_file("from.cel", cel_bytes(30, false));
    vgakit::RGB palette[256];
    for (auto& entry : palette) entry[0] = entry[1] = entry[2] = 9;
    zoom::loadcelpal("from.cel", palette);
    for (int i = 0; i < 768; ++i) ASSERT_EQ(palette[i / 3][i % 3], i < 30 ? i % 61 + 1 : 0) << i;
}

}  // namespace
