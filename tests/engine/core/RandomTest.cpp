// The run's random source: ranges, and the same sequence from the same seed.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

using namespace engine;

// Draws many values from the seeded generator and checks their limits, their spread and their
// repeatability. The generator is shared state set by InitState, so each test seeds it first and
// its statistical bounds then give the same answer on each run. SecureRandom keeps a script of its
// own, which has to be set and cleared separately.
TEST(RandomSource, WholeNumbersLeaveOutTheTopAndAnEmptyRangeGivesTheBottom) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A top below the bottom counts as an empty range too and gives the bottom, 5.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomSource, FloatRangesStayWithinBothEnds) {
    Random::InitState(7);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(-1.f, 1.f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, 1.f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Around 25 of 5000 even draws should fall in the lowest 0.01 of a range 2 wide, so missing it
    // would mean the ends are not reached.
    EXPECT_LT(lo, -0.99f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(RandomSource, TheSameSeedGivesTheSameRun) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i) v.push_back(Random::Range(0, 1000));
        return v;
    };
    Random::InitState(42);
    auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    SecureRandom::Script(9);
    uint8_t a[16], b[16];
    SecureRandom::Fill(a, 16);
    SecureRandom::Script(9);
    SecureRandom::Fill(b, 16);
    EXPECT_EQ(std::vector<uint8_t>(a, a + 16), std::vector<uint8_t>(b, b + 16));
    // The script outlives the test body, so leaving it set would feed scripted bytes to whatever
    // runs next in this process.
    SecureRandom::Script(0);  // back to the system's source
}

TEST(RandomSource, PointsInAndOnTheUnitBallAndDisc) {
    Random::InitState(3);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(-2, -2), -2);
    Vector3 sum;
    int outerShell = 0;
    for (int i = 0; i < 4000; ++i) {
        Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1, 1e-4f);
        sum += on;
        Vector3 in = Random::insideUnitSphere();
        ASSERT_LE(in.magnitude(), 1.0001f);
        if (in.magnitude() > 0.8f) ++outerShell;  // about half the volume lies beyond 0.8
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0001f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1, 1e-4f);
    }
    // The mean of 4000 random unit vectors has a length of about 1/sqrt(4000) = 0.016, so 0.06
    // leaves room for chance but not for a lean to one side.
    EXPECT_LT((sum / 4000).magnitude(), 0.06f);  // no side preferred
    // Even filling puts 1 - 0.8^3 = 0.488 of the points beyond 0.8, about 1952 of 4000. Picking
    // the radius evenly would give only about 800 and fail here.
    EXPECT_GT(outerShell, 1700);
    EXPECT_LT(outerShell, 2200);
}
