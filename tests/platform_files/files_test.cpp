/*
 * Checks the file layer that reads a program's data files: how a name is found, what is refused,
 * line ends in text mode, and reading, seeking and end-of-file state in the manner of C's stdio. A
 * test works in a temporary directory of its own, puts files or links there, opens them through
 * open_read and compares the bytes and positions it gets back. Some files are sized around kBlock
 * so that line ends, reads and seeks cross the edge of the layer's buffer.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs each test in a fresh temporary directory.
class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the Xs, so this must be a writable array.
        char pattern[] = "/tmp/pc_files_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        old_dir_ = std::filesystem::current_path();
        // Tests can then open plain names, the ones that are searched without regard to case.
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }
    static void write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the bytes are in the
        // file before a test opens it.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read_all(pc::File& file) {
        std::string text;
        // c is an int so that EOF stays apart from a byte of 0xFF.
        for (int c; (c = pc::fgetc(file)) != EOF;) text += char(c);
        return text;
    }

    std::filesystem::path dir_, old_dir_;
};

constexpr std::size_t kBlock = 4096;  // the layer's buffer, so cases can straddle its end

TEST_F(FilesTest, OpensExactNameFirstThenIgnoringCase) {
    write("PICTURE.CEL", "upper");
    write("Picture.cel", "mixed");
    auto exact = pc::open_read("Picture.cel", pc::OpenMode::binary);
    ASSERT_TRUE(exact);
    EXPECT_EQ(read_all(*exact), "mixed");

    // No exact match: the smallest of the case-insensitive matches, whatever the directory order.
    auto folded = pc::open_read("picture.CEL", pc::OpenMode::binary);
    // Upper case sorts before lower case, so PICTURE.CEL is smaller than Picture.cel.
    ASSERT_TRUE(folded);
    EXPECT_EQ(read_all(*folded), "upper");
}

TEST_F(FilesTest, CaseInsensitiveSearchOnlyForPlainNames) {
    std::filesystem::create_directory("sub");
    write("sub/DATA.BIN", "x");
    EXPECT_TRUE(pc::open_read("sub/DATA.BIN", pc::OpenMode::binary));
    // A name with a folder in it has to match exactly, in the folder and in the file part.
    EXPECT_FALSE(pc::open_read("sub/data.bin", pc::OpenMode::binary));
    EXPECT_FALSE(pc::open_read("SUB/DATA.BIN", pc::OpenMode::binary));
}

TEST_F(FilesTest, RefusesMissingFilesDirectoriesAndDevices) {
    std::filesystem::create_directory("FOLDER");
    ASSERT_EQ(mkfifo("PIPE", 0600), 0);  // no writer: an open that waited for one would hang
    std::filesystem::create_symlink("PIPE", "LINK.FIF");
    std::filesystem::create_symlink("FOLDER", "LINK.DIR");
    std::filesystem::create_symlink("/dev/zero", "ZERO.CEL");
    // Lower-case names reach the same entries through the search without case, and links are
    // judged by what they point to.
    for (const char* name : {"missing.dat", "FOLDER", "folder", "PIPE", "pipe", "", "/dev/null", "/dev/zero",
                             "/dev/urandom", "LINK.FIF", "link.dir", "zero.cel"}) {
        EXPECT_FALSE(pc::open_read(name, pc::OpenMode::binary)) << name;
    }
    EXPECT_FALSE(pc::open_read(nullptr, pc::OpenMode::binary));
}

TEST_F(FilesTest, TextModeTurnsCrLfIntoLf) {
    write("T.TXT", "a\r\nb\rc\n\r\r\nend\r");
    auto text = pc::open_read("T.TXT", pc::OpenMode::text);
    ASSERT_TRUE(text);
    // A CR is dropped only right before an LF: CR CR LF keeps its first CR, and one at the end of
    // the file stays.
    EXPECT_EQ(read_all(*text), "a\nb\rc\n\r\nend\r");

    auto binary = pc::open_read("T.TXT", pc::OpenMode::binary);
    ASSERT_TRUE(binary);
    EXPECT_EQ(read_all(*binary), "a\r\nb\rc\n\r\r\nend\r");
}

TEST_F(FilesTest, TextModeReadCountsDeliveredBytesAndTellsFileOffsets) {
    write("T.TXT", "ab\r\ncd");
    auto file = pc::open_read("T.TXT", pc::OpenMode::text);
    ASSERT_TRUE(file);
    char buffer[8] = {};
    EXPECT_EQ(pc::fread(buffer, 1, 4, *file), 4u);
    EXPECT_EQ(std::string(buffer, 4), "ab\nc");
    // Four bytes were delivered but five were read, as CR LF counts as two in the file.
    EXPECT_EQ(pc::ftell(*file), 5);
    ASSERT_EQ(pc::fseek(*file, 2, SEEK_SET), 0);
    EXPECT_EQ(pc::fgetc(*file), '\n');
}

TEST_F(FilesTest, ReadsWholeItemsAndSetsEofOnlyAfterReadingPastTheEnd) {
    write("D.BIN", "0123456789");
    auto file = pc::open_read("D.BIN", pc::OpenMode::binary);
    ASSERT_TRUE(file);
    char buffer[16] = {};
    EXPECT_EQ(pc::fread(buffer, 4, 2, *file), 2u);
    EXPECT_EQ(std::string(buffer, 8), "01234567");
    EXPECT_FALSE(pc::feof(*file));
    EXPECT_EQ(pc::fread(buffer, 2, 1, *file), 1u);
    EXPECT_FALSE(pc::feof(*file));
    EXPECT_EQ(pc::fgetc(*file), EOF);
    EXPECT_TRUE(pc::feof(*file));

    // A short last item is not counted.
    ASSERT_EQ(pc::fseek(*file, 7, SEEK_SET), 0);
    EXPECT_FALSE(pc::feof(*file));
    // Three bytes are left from offset 7: one item of two, and one byte that is too short for a
    // second.
    EXPECT_EQ(pc::fread(buffer, 2, 2, *file), 1u);
    EXPECT_TRUE(pc::feof(*file));
    EXPECT_EQ(pc::fread(buffer, 0, 5, *file), 0u);
}

TEST_F(FilesTest, SeeksFromEachOrigin) {
    write("D.BIN", "0123456789");
    auto file = pc::open_read("D.BIN", pc::OpenMode::binary);
    ASSERT_TRUE(file);
    struct Case {
        long offset;
        int origin;
        int result;
        long position;  // after the seek
    };
    // Cases run in order on one file, so a position is where the next SEEK_CUR starts. A refused
    // seek leaves the position alone: 7 is no origin, -11 from the end is before the start, and
    // LONG_MAX from the end would overflow. A position past the end, such as 20, is allowed.
    const Case cases[] = {
        {3, SEEK_SET, 0, 3},   {2, SEEK_CUR, 0, 5},   {-1, SEEK_END, 0, 9},   {-9, SEEK_CUR, 0, 0},
        {-1, SEEK_SET, -1, 0}, {-11, SEEK_END, -1, 0}, {4, 7, -1, 0},          {20, SEEK_SET, 0, 20},
        {LONG_MAX, SEEK_END, -1, 20}, {LONG_MIN, SEEK_CUR, -1, 20}, {0, SEEK_END, 0, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pc::fseek(*file, c.offset, c.origin), c.result) << c.offset << " from " << c.origin;
        EXPECT_EQ(pc::ftell(*file), c.position) << c.offset << " from " << c.origin;
    }
    ASSERT_EQ(pc::fseek(*file, 20, SEEK_SET), 0);
    EXPECT_EQ(pc::fgetc(*file), EOF);
    ASSERT_EQ(pc::fseek(*file, -1, SEEK_END), 0);
    EXPECT_EQ(pc::fgetc(*file), '9');
}

TEST_F(FilesTest, TextModeJoinsCrLfAcrossTheBufferEnd) {
    // The first CR is the last byte of block one, with its LF in block two. After 4094 y the next
    // CR ends block two at offset 8191 and has no LF after it. The final CR, at 12288, is alone in
    // the last block.
    std::string bytes(kBlock - 1, 'x');
    bytes += "\r\n" + std::string(kBlock - 2, 'y') + "\ry" + std::string(kBlock - 1, 'z') + "\r";
    write("T.TXT", bytes);
    auto file = pc::open_read("T.TXT", pc::OpenMode::text);
    ASSERT_TRUE(file);
    const std::string text = read_all(*file);
    EXPECT_EQ(text, std::string(kBlock - 1, 'x') + "\n" + std::string(kBlock - 2, 'y') + "\ry" +
                        std::string(kBlock - 1, 'z') + "\r");
    EXPECT_EQ(pc::ftell(*file), long(bytes.size()));
    EXPECT_TRUE(pc::feof(*file));
}

TEST_F(FilesTest, ReadsAndSeeksAcrossBlocks) {
    std::string bytes;
    // 4096 is not a multiple of the pattern's 26 letters, so data from the wrong block differs.
    for (std::size_t i = 0; i < 3 * kBlock + 100; ++i) bytes += char('a' + i * 7 % 26);
    write("D.BIN", bytes);
    auto file = pc::open_read("D.BIN", pc::OpenMode::binary);
    ASSERT_TRUE(file);
    std::string got(bytes.size() + 10, '\0');
    EXPECT_EQ(pc::fread(got.data(), 1, 5000, *file), 5000u);
    EXPECT_EQ(got.substr(0, 5000), bytes.substr(0, 5000));
    EXPECT_EQ(pc::ftell(*file), 5000);
    // Seven items take 7000 bytes; the other 388 reach the buffer too but are not counted, and the
    // position moves to the end.
    EXPECT_EQ(pc::fread(got.data(), 1000, 10, *file), 7u);  // 7388 bytes left
    EXPECT_EQ(got.substr(0, 7388), bytes.substr(5000));
    EXPECT_TRUE(pc::feof(*file));
    EXPECT_EQ(pc::ftell(*file), long(bytes.size()));

    ASSERT_EQ(pc::fseek(*file, -long(kBlock) - 1, SEEK_END), 0);
    EXPECT_FALSE(pc::feof(*file));
    EXPECT_EQ(pc::fgetc(*file), bytes[bytes.size() - kBlock - 1]);
    ASSERT_EQ(pc::fseek(*file, 10, SEEK_SET), 0);
    EXPECT_EQ(pc::fgetc(*file), bytes[10]);
    // The byte read at 10 left the position at 11, so this lands at kBlock + 11.
    ASSERT_EQ(pc::fseek(*file, long(kBlock), SEEK_CUR), 0);
    EXPECT_EQ(pc::fgetc(*file), bytes[kBlock + 11]);
}

// The file is read as the program reads it: what the file holds then is what it gets,
// and a huge one costs no more than what is read of it.
TEST_F(FilesTest, ReadsOnDemandNotAtOpen) {
    write("D.BIN", "abc");
    auto file = pc::open_read("D.BIN", pc::OpenMode::binary);
    ASSERT_TRUE(file);
    std::ofstream("D.BIN", std::ios::binary | std::ios::app) << "def";
    EXPECT_EQ(read_all(*file), "abcdef");

    write("HUGE.BIN", "head");
    std::filesystem::resize_file("HUGE.BIN", std::uintmax_t(1) << 40);  // sparse
    auto huge = pc::open_read("HUGE.BIN", pc::OpenMode::binary);
    ASSERT_TRUE(huge);
    char buffer[6] = {};
    EXPECT_EQ(pc::fread(buffer, 1, 6, *huge), 6u);
    // The length is given because the literal holds NULs that would end it early.
    EXPECT_EQ(std::string(buffer, 6), std::string("head\0\0", 6));
    ASSERT_EQ(pc::fseek(*huge, -1, SEEK_END), 0);
    EXPECT_EQ(pc::ftell(*huge), (long(1) << 40) - 1);
    EXPECT_EQ(pc::fgetc(*huge), 0);
    EXPECT_EQ(pc::fgetc(*huge), EOF);
}

// /proc/self/mem opens as a regular file but fails to read at the unmapped low
// addresses: each read ends there as at the end of the file, and a seek clears it.
TEST_F(FilesTest, AReadErrorIsTheEndOfTheFile) {
    std::filesystem::create_symlink("/proc/self/mem", "FROM.CEL");
    auto file = pc::open_read("from.cel", pc::OpenMode::binary);
    ASSERT_TRUE(file);
    char buffer[800];
    ASSERT_EQ(pc::fseek(*file, 800, SEEK_SET), 0);
    EXPECT_EQ(pc::fread(buffer, 1, sizeof buffer, *file), 0u);
    EXPECT_TRUE(pc::feof(*file));
    // No byte was read, so the position stays where the seek put it.
    EXPECT_EQ(pc::ftell(*file), 800);
    ASSERT_EQ(pc::fseek(*file, 32, SEEK_SET), 0);
    EXPECT_FALSE(pc::feof(*file));
    EXPECT_EQ(pc::fgetc(*file), EOF);
    EXPECT_TRUE(pc::feof(*file));

    auto text = pc::open_read("FROM.CEL", pc::OpenMode::text);
    ASSERT_TRUE(text);
    EXPECT_EQ(read_all(*text), "");
}

}  // namespace
