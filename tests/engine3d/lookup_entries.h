// Entries of the integer engine's 2.14 table: d, sine, cosine.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine3d/integer_engine.h"

struct LookupEntry {
    int degrees;
    std::int16_t sine, cosine;
};

// Rebuilds the table before reading it, so the entries come from the rad this test is built with.
// In 2.14 form 16384 is 1.0.
inline void expect_lookup(const std::vector<LookupEntry>& entries) {
    engine3d::setuppoints1();
    for (const LookupEntry& e : entries) {
        EXPECT_EQ(engine3d::lookup[e.degrees][0], e.sine) << e.degrees;
        EXPECT_EQ(engine3d::lookup[e.degrees][1], e.cosine) << e.degrees;
    }
}
