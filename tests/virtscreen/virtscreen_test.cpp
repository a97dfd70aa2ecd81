/*
 * Runs the whole virtscreen program through the scenario runner and checks its exit status, output
 * and the order of events in its trace. One run draws its picture and ends on a key; the other has
 * its allocation refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/scenario.h"

namespace {

// The program's life from its trace: allocations, releases, screen clears, and the
// mode sets, key reads and exit with their first argument.
std::vector<std::string> Lifecycle(const scenario::Run& r) {
    return r.lifecycle({"mode", "getch", "exit"}, {"alloc", "alloc-fail", "free", "clrscr"});
}

TEST(Virtscreen, DrawsTheBarsThenOneKeyEndsIt) {
    scenario::Run r = scenario::run({.program = "virtscreen",
                                     .keys = "+1s a",
                                     .capture_at = "key",
                                     .workdir = scenario::temp_dir("virtscreen")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const scenario::Capture* key = r.first("key");
    ASSERT_NE(key, nullptr);
    ASSERT_EQ(key->frame.width, 320);
    // Mismatches are counted so that a wrong picture gives one failure instead of up to 64000.
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // Column x holds colour x inside the bars and 0 elsewhere: (10, 1) is 10, but (10, 0)
            // and (256, 1) are 0.
            const bool bar = x >= 1 && x <= 255 && y >= 1 && y <= 198;
            wrong += scenario::pixel(key->frame, x, y) != (bar ? x : 0);
        }
    EXPECT_EQ(wrong, 0);
    // The key 'a' is 61 in hexadecimal. The memory is released after the return to text mode, mode
    // 03.
    EXPECT_EQ(Lifecycle(r), (std::vector<std::string>{"clrscr", "mode 13", "alloc", "getch 61", "mode 03",
                                                      "free", "clrscr", "exit 0"}));
    EXPECT_NE(r.trace.back().find("held 0"), std::string::npos) << r.trace.back();
}

TEST(Virtscreen, WithoutMemoryLeavesGraphicsAndEndsWithCodeOne) {
    scenario::Run r = scenario::run({.program = "virtscreen",
                                     .env = {{"PC_FAIL_ALLOC", "1"}},
                                     .workdir = scenario::temp_dir("virtscreen")});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "Not enough memory available, exiting program...");
    // There is no getch and no free: the program ends without waiting for a key and has no block
    // to release.
    EXPECT_EQ(Lifecycle(r), (std::vector<std::string>{"clrscr", "mode 13", "alloc-fail", "mode 03", "exit 1"}));
}

}  // namespace
