// make_sample_data FOLDER: writes the programs' sample files into FOLDER and checks them.
#include <cstdio>
#include <string>

#include "tools/sampledata/checks.h"
#include "tools/sampledata/sample_set.h"

// Exits with 2 on wrong use, 1 when writing fails or a check finds a problem, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sample_data FOLDER\n");
        return 2;
    }
    if (const std::string error = sampledata::write_sample_files(argv[1]); !error.empty()) {
        std::fprintf(stderr, "make_sample_data: %s\n", error.c_str());
        return 1;
    }
    // Reads the files back from the folder, so the checks see what was really stored there.
    const auto problems = sampledata::check_sample_files(argv[1]);
    for (const std::string& problem : problems) std::fprintf(stderr, "make_sample_data: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
