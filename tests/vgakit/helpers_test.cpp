/*
 * Checks the small helpers: rounding, degrees to radians, random numbers and waiting. The seeding
 * tests compare against pc::rand and the waiting test measures with pc::now_ns, so the results
 * rest on the PC's own generator and clock.
 */
#include <cmath>

#include "vgakit_fixture.h"

namespace {

using namespace vgakit;

class Helpers : public VgakitTest {};

struct RoundCase {
    float x;
    std::int16_t expected;
};

TEST_F(Helpers, RoundTakesHalvesAwayFromZero) {
    // 0.49999997 is the trap: adding 0.5 to it in float arithmetic gives 1, though the result must
    // be 0.
    const RoundCase cases[] = {{2.5f, 3},       {-2.5f, -3},     {-0.4f, 0},         {0.49999997f, 0},
                               {16384.0f, 16384}, {-0.0f, 0},      {32767.4f, 32767},  {-32768.4f, -32768},
                               {1.5f, 2},       {-1.49f, -1}};
    for (const RoundCase& c : cases) EXPECT_EQ(vgakit::round(c.x), c.expected) << c.x;
}

TEST_F(Helpers, RoundOutOfRangeGivesTheFpuInvalidInteger) {
    // 32767.5 would round to 32768, one more than a signed 16-bit number can hold.
    for (float x : {32767.5f, -32768.5f, 1e9f, -1e30f, INFINITY, NAN}) EXPECT_EQ(vgakit::round(x), -32768) << x;
}

TEST_F(Helpers, RadUsesItsOwnPi) {
    EXPECT_FLOAT_EQ(rad(180), 3.14159f);
    EXPECT_FLOAT_EQ(rad(90), 3.14159f / 2);
    // A 2.14 sine table: this pi gives 5871 at 21 degrees, 3.1415927 gives 5872.
    const auto sine = [](float radians) { return vgakit::round(float(std::sin(double(radians)) * 16384)); };
    EXPECT_EQ(sine(rad(21)), 5871);
    EXPECT_EQ(sine(21 * 3.1415927f / 180), 5872);
    EXPECT_EQ(sine(rad(90)), 16384);
}

TEST_F(Helpers, Random1StaysBelowItsBound) {
    for (int i = 0; i < 1000; ++i) {
        const std::int16_t r = random1(10);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 10);
        ASSERT_EQ(random1(1), 0);
    }
}

TEST_F(Helpers, Random1ScalesTheGeneratorsNextNumber) {
    // Seeding twice with 77 makes random1 draw the same number that r holds; a draw of 16384 would
    // give 160, half the bound.
    pc::srand(77);
    const int r = pc::rand();
    pc::srand(77);
    EXPECT_EQ(random1(320), r * 320 / 32768);
}

TEST_F(Helpers, Randomize1SeedsFromTheTimeOfDay) {
    // At 300 ms into a second this waits 700 ms, so that both readings of the time fall in one
    // second and give the same seed.
    pc::delay(unsigned(1000 - pc::now_ns() / 1'000'000 % 1000));  // early in a second
    randomize1();
    const int first = pc::rand();
    pc::srand(std::uint16_t(pc::time_seconds()));
    EXPECT_EQ(pc::rand(), first);
}

TEST_F(Helpers, Delay1WaitsWholeClockTicks) {
    constexpr double kTickNs = 1e9 / 18.2065;
    for (std::int16_t none : {0, -5}) {
        const std::int64_t t = pc::now_ns();
        delay1(none);
        EXPECT_LT(pc::now_ns() - t, 1'000'000) << none;  // returns at once
        WaitRetrace();                                 // something else between the waits
    }
    const std::int64_t t = pc::now_ns();
    delay1(18);
    const double waited = double(pc::now_ns() - t);
    // The wait starts somewhere inside a tick, so the first of the 18 is cut short: more than 17
    // ticks pass but no more than 18, about 934 to 989 ms.
    EXPECT_GT(waited, 17 * kTickNs);
    EXPECT_LE(waited, 18 * kTickNs);
}

}  // namespace
