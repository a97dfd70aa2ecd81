// A fresh headless PC in mode 13h for each test, and what the display and the DAC hold.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/machine.h"
#include "primitives/primitive_set/primitive_set.h"

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::testing::reset();
        primitive_set::SetMCGA();
    }

    static std::uint8_t pixel(int x, int y) { return pc::peek(pc::kVideoSegment, std::uint16_t(y * 320 + x)); }

    static std::array<std::uint8_t, 3> dac_entry(int colour) {
        const auto& dac = pc::vga().dac();
        const std::size_t at = std::size_t(colour) * 3;
        return {dac[at], dac[at + 1], dac[at + 2]};
    }
};
