// The fatal ends of the cross-fade programs: a picture that cannot be opened, and more
// colour pairs than one palette holds.
#include <gtest/gtest.h>

#include "cel_fixture.h"

namespace {

using namespace crossfade_test;

// Text mode after mode 13h, the one message, exit code 1.
void expect_fatal_end(const scenario::Run& r, const std::string& message) {
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, message);
    const std::vector<std::string> modes = r.events("mode");
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_NE(modes[0].find("mode 13"), std::string::npos);
    EXPECT_NE(modes[1].find("mode 03"), std::string::npos);
}

struct Missing {
    const char* program;
    const char* present;  // the one picture in the folder, or none
    const char* message;
};

class MissingPicture : public ::testing::TestWithParam<Missing> {};

TEST_P(MissingPicture, EndsInTextModeWithTheFileName) {
    const Missing& m = GetParam();
    std::vector<std::pair<std::string, Cel>> pictures;
    if (*m.present) pictures.emplace_back(m.present, sample(m.present));
    const scenario::Run r = run_in(m.program, folder_with("crossfade-missing", pictures), "x");
    expect_fatal_end(r, m.message);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, MissingPicture,
    ::testing::Values(Missing{"fadeswap", "from.cel", "Error opening file to.cel\n"},
                      Missing{"fadeswap", "to.cel", "Error opening file from.cel\n"},
                      Missing{"fadeswapb", "from.cel", "Error opening file to.cel\n"},
                      Missing{"fadehalf", "", "Error opening file to.cel\n"},
                      Missing{"fadeloop", "from.cel", "Error opening file to.cel\n"},
                      Missing{"fadeloop", "to.cel", "Error opening file from.cel\n"},
                      Missing{"mergepic", "", "Error opening file from.cel\n"}),
    [](const auto& test) {
        return std::string(test.param.program) + "_" + (*test.param.present ? "only_" : "no_pictures") +
               std::string(test.param.present).substr(0, std::string(test.param.present).find('.'));
    });

// A first picture of colours 1..255, all different and none black, over a black second
// picture: 255 pairs. With `extra`, one more pixel takes a 256th pair.
std::string folder_of_pairs(bool extra) {
    Cel from, to;
    for (int i = 1; i < 256; ++i) {
        from.palette[std::size_t(3 * i)] = std::uint8_t(i % 64);
        from.palette[std::size_t(3 * i + 1)] = std::uint8_t(i / 64);
        from.pixels[std::size_t(i)] = std::uint8_t(i);
    }
    if (extra) {
        to.palette[3 * 1 + 2] = 9;
        from.pixels[300] = 1;
        to.pixels[300] = 1;
    }
    return folder_with("crossfade-pairs", {{"from.cel", from}, {"to.cel", to}});
}

struct Pairs {
    const char* program;
    bool extra;
};

class TooManyPairs : public ::testing::TestWithParam<Pairs> {};

TEST_P(TooManyPairs, TheTwoHundredFiftySixthEndsTheProgram) {
    const Pairs& p = GetParam();
    // The key typed ahead ends the program before its first fade.
    const scenario::Run r = run_in(p.program, folder_of_pairs(p.extra), "x");
    if (p.extra) {
        expect_fatal_end(r, "Pictures have too many colors! Squeeze then retry!\n");
    } else {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, TooManyPairs,
                         ::testing::Values(Pairs{"fadeswap", false}, Pairs{"fadeswap", true},
                                           Pairs{"fadeswapb", true}, Pairs{"fadeloop", true}),
                         [](const auto& test) {
                             return std::string(test.param.program) + (test.param.extra ? "_256" : "_255");
                         });

}  // namespace
