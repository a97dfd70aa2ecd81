/*
 * Runs the probe program through the scenario harness with a scripted key, then checks its exit
 * status, its printed text and the frames captured at the key wait and at exit.
 */
#include <gtest/gtest.h>

#include "tests/scenario/scenario.h"

namespace {

TEST(Probe, ShowsItsBandsWhileWaitingAndEndsOnTheKey) {
    scenario::Run r = scenario::run({.program = PC_PROBE,
                                     .keys = "+3f x",
                                     .capture_at = "key,exit",
                                     .workdir = scenario::temp_dir("probe")});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "probe: press a key\nprobe: done\n");
    const scenario::Capture* key = r.first("key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->frame.width, 320);
    // Steps of 7 rows reach every 25-row band; row 196 gives 1 + 7 = 8.
    for (int y = 0; y < 200; y += 7) EXPECT_EQ(scenario::pixel(key->frame, 100, y), 1 + y / 25) << y;
    EXPECT_EQ(key->frame.dac[3 * 1 + 2], 42);  // default colour 1 is blue
    ASSERT_NE(r.last("exit"), nullptr);
    EXPECT_EQ(r.last("exit")->frame.width, 720);
    EXPECT_EQ(r.events("mode").size(), 2u);
}

}  // namespace
