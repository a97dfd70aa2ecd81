// A fresh PC and a zeroed 64 KB block to draw into.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/machine.h"
#include "platform/pc.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        screen = pc::static_block();
    }
    std::uint8_t at(int x, int y) const { return pc::peek(screen, std::uint16_t(y * 320 + x)); }
    // The whole 64 KB block, past the screen's last row too.
    std::vector<std::uint8_t> block() const {
        std::vector<std::uint8_t> out(65536);
        pc::read(screen, 0, out.data(), 65536);
        return out;
    }
    // Expected block: zero but for the pixels where value(x, y) is not 0.
    template <typename F>
    static std::vector<std::uint8_t> picture(F value) {
        std::vector<std::uint8_t> out(65536);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) out[std::size_t(y * 320 + x)] = std::uint8_t(value(x, y));
        return out;
    }
    static bool in(int v, int lo, int hi_excluded) { return v >= lo && v < hi_excluded; }

    pc::Segment screen = 0;
};
