/*
 * Checks the platform's random generator by its output: the fixed start of the sequence for seed
 * 1, the same start when nothing was seeded, repeatability and range. The generator keeps state
 * between calls, so tests seed it before drawing, and the unseeded case gets its own process.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<int> draw(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(pc::rand());
    return values;
}

const std::vector<int> kSeedOne{16838, 5758, 10113, 17515, 31051};

TEST(RandomTest, SeedOneGivesTheKnownSequence) {
    pc::srand(1);
    EXPECT_EQ(draw(5), kSeedOne);
}

TEST(RandomDeathTest, UnseededRunsAsSeedOne) {
    // A fresh process, so no other test has drawn or seeded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports the comparison through its exit status, so a mismatch exits with 1.
    EXPECT_EXIT(std::exit(draw(5) == kSeedOne ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(RandomTest, SameSeedSameSequence) {
    pc::srand(4711);
    const auto first = draw(100);
    pc::srand(4711);
    EXPECT_EQ(draw(100), first);
    pc::srand(4712);
    EXPECT_NE(draw(100), first);
}

TEST(RandomTest, StaysInRange) {
    pc::srand(65535);
    int lowest = pc::kRandMax, highest = 0;
    for (int value : draw(100000)) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, pc::kRandMax);
    EXPECT_GT(highest, pc::kRandMax - 100);  // the top bit of the range is used
}

}  // namespace
