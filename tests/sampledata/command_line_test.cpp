// make_sample_data's one argument is the folder; an option gets the usage, never a
// folder of that name.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one run left behind: its exit status, or -1 if it did not exit normally, and the text of
// its two output streams.
struct Outcome {
    int status;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs make_sample_data with `arguments` (shell words) in an empty folder.
Outcome run_in(const fs::path& dir, const std::string& arguments) {
    // The arguments stay unquoted so that the shell splits them: '' passes one empty argument, an
    // empty string passes none, and "one two" passes two. The cd makes a relative folder name land
    // inside dir, where wrote_nothing looks.
    const std::string command = "cd '" + dir.string() + "' && '" MAKE_SAMPLE_DATA "' " + arguments + " >out 2>err";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(dir / "out"), slurp(dir / "err")};
}

class CommandLine : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        char pattern[] = "/tmp/pc_make_samples_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Nothing but the captured output in the folder.
    bool wrote_nothing() const {
        // The shell's redirections create out and err in this folder, so they are expected. A
        // folder named after an option would be found here.
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename() != "out" && entry.path().filename() != "err") return false;
        return true;
    }

    fs::path dir_;
};

TEST_F(CommandLine, HelpPrintsTheUsage) {
    // Both runs share one folder; the redirections empty out and err before each run.
    for (const char* option : {"--help", "-h"}) {
        const Outcome o = run_in(dir_, option);
        EXPECT_EQ(o.status, 0) << option;
        EXPECT_TRUE(o.out.starts_with("usage: make_sample_data FOLDER\n")) << option << ": " << o.out;
        EXPECT_EQ(o.err, "") << option;
        EXPECT_TRUE(wrote_nothing()) << option;
    }
}

TEST_F(CommandLine, AnyOtherOptionOrCountGivesTheUsageAndStatusTwo) {
    for (const char* arguments : {"-x", "--output", "-", "''", "", "one two"}) {
        const Outcome o = run_in(dir_, arguments);
        EXPECT_EQ(o.status, 2) << arguments;
        EXPECT_EQ(o.out, "") << arguments;
        EXPECT_TRUE(o.err.starts_with("usage: make_sample_data FOLDER\n")) << arguments << ": " << o.err;
        EXPECT_TRUE(wrote_nothing()) << arguments;
    }
}

TEST_F(CommandLine, AFolderNamedLikeAnOptionIsGivenAsAPath) {
    // The leading ./ means the argument no longer starts with a dash, so it is taken as the folder
    // to create.
    const Outcome o = run_in(dir_, "./--help");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(fs::exists(dir_ / "--help" / "from.cel"));
}

}  // namespace
