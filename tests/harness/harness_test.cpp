/*
 * Runs whole programs through scenario::run and checks how each run ends: by a spent time budget,
 * normally at the highest speed setting, or refused at start. The environment variables passed in
 * steer the run, and the checks read the exit status, output and trace that come back.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/settings.h"
#include "tests/scenario/scenario.h"

namespace {

TEST(Harness, TheBudgetEndsALongWaitForAKeyAtItsMoment) {
    const scenario::Run r = scenario::run({.program = "mergepic",
                                           .keys = "+100s x",
                                           .capture_at = "5000",
                                           .env = {{"PC_BUDGET", "2"}}});
    EXPECT_EQ(r.status, 124);
    EXPECT_NE(r.err.find("budget of 2 s is spent"), std::string::npos) << r.err;
    EXPECT_EQ(r.events("retrace").size(), 140u);  // 2 s hold 140.17 frames
    // Frame 5000 lies far beyond the last frame, 140, so its capture never falls due.
    EXPECT_TRUE(r.captures.empty());
    // back() on an empty vector is undefined, so an empty trace has to stop the test here.
    ASSERT_FALSE(r.trace.empty());
    for (const std::string& line : r.trace) EXPECT_LE(scenario::frame_of(line), 140u) << line;
    EXPECT_EQ(r.trace.back(), "F140 exit 124 held 0");
}

TEST(Harness, TheTopSpeedEndsAPlasmaRun) {
    std::ostringstream top;
    top << pc::kMaxSpeed;
    const scenario::Run r = scenario::run({.program = "plasmafx",
                                           .keys = "n n a +1s a",
                                           .env = {{"PC_SPEED", top.str()}},
                                           .trace = false});
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Harness, ACaptureFolderThatCannotBeMadeIsRefusedAtStart) {
    const std::string dir = scenario::temp_dir("harness-capture");
    // a_file is a regular file, so no folder can be created beneath it.
    scenario::write_file(dir + "/a_file", "x");
    const scenario::Run r = scenario::run({.program = PC_PROBE,
                                           .keys = "x",
                                           .env = {{"PC_CAPTURE", dir + "/a_file/captures"},
                                                   {"PC_CAPTURE_AT", "key"}},
                                           .trace = false});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");  // before the program's first line
    EXPECT_EQ(r.err, "pc: PC_CAPTURE: cannot make or write the folder '" + dir + "/a_file/captures'\n");
}

}  // namespace
