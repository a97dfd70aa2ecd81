/*
 * Checks LoadCEL, which skips the first 800 bytes of a file and copies the pixels after them to a
 * screen. The Cel fixture makes files whose bytes follow a formula and fills the target, plus one
 * byte past it, with kOld; bytes_loaded then counts how far the file reached and checks that
 * nothing else changed. A failed open ends the process, so CelDeathTest runs it in a child and
 * reads the trace left on disk.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "vgakit_fixture.h"

namespace {

using namespace vgakit;
namespace fs = std::filesystem;

constexpr std::uint8_t kOld = 0xEE;  // what the target held before

// Byte i of the pixel block of our test pictures.
std::uint8_t pixel_byte(std::size_t i) { return std::uint8_t(i * 7 % 251); }

class Cel : public VgakitTest {
protected:
    void SetUp() override {
        VgakitTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("vgakit_cel_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        SetUpVirtual();
        Cls(kOld, Vaddr);
        // Byte 64000 is the first past the screen; a load that copies too much would change it.
        pc::poke(Vaddr, 64000, kOld);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file of `size` bytes: header and palette bytes, then pixel bytes.
    std::string picture(const std::string& name, std::size_t size) const {
        const fs::path path = dir_ / name;
        std::ofstream out(path, std::ios::binary);
        // Header bytes start at A5h and pixel bytes at 0, so a load that took the header for
        // pixels would differ at the first byte.
        for (std::size_t i = 0; i < size; ++i)
            out.put(char(i < 800 ? std::uint8_t(0xA5 ^ i) : pixel_byte(i - 800)));
        return path.string();
    }

    // The number of leading bytes of Virtual that hold the picture; the rest, and the
    // byte after the screen, must still be kOld.
    static std::size_t bytes_loaded() {
        // Counting stops at the first mismatch, so the formula must not give EEh for the byte just
        // after the loaded part: at 0, 1234 and 16000 it gives 0, 104 and 54.
        std::size_t n = 0;
        while (n < 64000 && pc::peek(Vaddr, std::uint16_t(n)) == pixel_byte(n)) ++n;
        // 99999 can't be a real count, so a stray write fails the comparison in the test.
        for (std::size_t i = n; i <= 64000; ++i)
            if (pc::peek(Vaddr, std::uint16_t(i)) != kOld) return 99999;
        return n;
    }

    fs::path dir_;
};

struct SizeCase {
    const char* name;
    std::size_t file_size;
    std::size_t loaded;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class CelSizes : public Cel, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(CelSizes, FillsTheFrontOfTheScreenWithWhatTheFileHolds) {
    LoadCEL(picture("pic.cel", GetParam().file_size).c_str(), Virtual);
    EXPECT_EQ(bytes_loaded(), GetParam().loaded);
}

INSTANTIATE_TEST_SUITE_P(Table, CelSizes,
                         ::testing::Values(SizeCase{"Full", 64800, 64000},
                                           SizeCase{"Longer", 70000, 64000},
                                           SizeCase{"Short", 800 + 1234, 1234},
                                           SizeCase{"HeaderOnly", 800, 0},
                                           SizeCase{"ShorterThanTheHeader", 100, 0},
                                           SizeCase{"Empty", 0, 0}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(Cel, ASmallerTargetStopsAtItsSize) {
    // The file holds a full screen, so only the given size can stop the copy.
    LoadCEL(picture("side1.cel", 64800).c_str(), Virtual, 16000);
    EXPECT_EQ(bytes_loaded(), 16000u);
}

class CelDeathTest : public Cel {
protected:
    // Runs LoadCEL on `name` in a child PC that traces, and returns the trace.
    std::string failing_load(const std::string& name) {
        const fs::path trace = dir_ / "trace.txt";
        EXPECT_EXIT(
            {
                pc::Settings settings;
                settings.trace_file = trace.string();
                pc::testing::reset(settings);
                LoadCEL(name.c_str(), pc::FarPtr{pc::static_block(), 0});
            },
            ::testing::ExitedWithCode(1), "");
        std::ifstream in(trace);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(CelDeathTest, AFileThatCannotBeOpenedEndsTheProgramInTextMode) {
    // A missing file, a directory and a file without read permission must all be reported in the
    // same way.
    fs::create_directory(dir_ / "adir");
    const std::string unreadable = picture("locked.cel", 64800);
    fs::permissions(unreadable, fs::perms::none);
    for (const std::string& name : {(dir_ / "to.cel").string(), (dir_ / "adir").string(), unreadable}) {
        if (name == unreadable && std::ifstream(name).good()) continue;  // root reads anything
        const std::string trace = failing_load(name);
        const std::size_t mode = trace.find("mode 03");
        const std::size_t message = trace.find("con \"Error opening file " + name + "\\x0A\"");
        EXPECT_NE(mode, std::string::npos) << name;
        EXPECT_NE(message, std::string::npos) << trace;
        // Text mode has to come first, so that the message lands on the text screen.
        EXPECT_LT(mode, message) << name;
    }
}

}  // namespace
