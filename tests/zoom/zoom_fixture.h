// A headless PC with the static screens set up, for the zoom's routines.
#pragma once

#include <gtest/gtest.h>

#include "effects/zoom/zoom.h"
#include "platform/machine.h"
#include "vgakit/vgakit.h"

class ZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        vgakit::SetUpVirtual();
        vgakit::SetMCGA();
    }

    static std::uint8_t at(pc::Segment screen, int x, int y) {
        return pc::peek(screen, std::uint16_t(y * 320 + x));
    }
    // Fills a screen with f(x, y).
    template <typename F>
    static void paint(pc::Segment screen, F f) {
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                pc::poke(screen, std::uint16_t(y * 320 + x), std::uint8_t(f(x, y)));
    }
};
