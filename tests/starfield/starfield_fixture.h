// A fresh headless PC in mode 13h for each starfield test, with every star parked far
// off the screen unless a test places it.
#pragma once

#include <gtest/gtest.h>

#include "effects/starfield/starfield.h"
#include "platform/machine.h"
#include "vgakit/vgakit.h"

class StarfieldTest : public ::testing::Test {
protected:
    void SetUp() override { start(pc::Settings{}); }

    static void start(const pc::Settings& settings) {
        pc::testing::reset(settings);
        vgakit::SetMCGA();
        for (starfield::Star& s : starfield::Stars) s = kParked;
    }

    // On row 36 or above at every depth.
    static constexpr starfield::Star kParked{-300, -200, 1};

    static std::uint8_t shown(int x, int y) {
        return pc::peek(pc::kVideoSegment, std::uint16_t(y * 320 + x));
    }
    // Bytes of the display that differ from colour c.
    static int pixels_other_than(std::uint8_t c) {
        int n = 0;
        for (int i = 0; i < 64000; ++i) n += pc::peek(pc::kVideoSegment, std::uint16_t(i)) != c;
        return n;
    }
};
