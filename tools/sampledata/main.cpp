// make_sample_data FOLDER: writes the programs' sample files into FOLDER and checks them.
// It takes no options: --help (or -h) prints the usage, any other argument that starts
// with '-' gets it on stderr and status 2.
#include <cstdio>
#include <string>

#include "tools/sampledata/checks.h"
#include "tools/sampledata/sample_set.h"

namespace {

constexpr const char* kUsage =
    "usage: make_sample_data FOLDER\n"
    "Writes from.cel, to.cel, side1.cel, bkg.dat, MOSSBANK.FNT and PALLETTE.COL into FOLDER\n"
    "(made if missing) and checks them. A folder whose name starts with '-' is given as ./-name.\n";

}  // namespace

int main(int argc, char** argv) {
    const std::string argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argument.empty() || argument[0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (const std::string error = sampledata::write_sample_files(argument); !error.empty()) {
        std::fprintf(stderr, "make_sample_data: %s\n", error.c_str());
        return 1;
    }
    const auto problems = sampledata::check_sample_files(argument);
    for (const std::string& problem : problems) std::fprintf(stderr, "make_sample_data: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
