// The maths the games rely on: rounding, angles, easing towards a target, rotations, noise.
#include <gtest/gtest.h>

#include "engine/core/Math.h"

using namespace engine;

// Tables of inputs and expected results run through the maths functions, with most cases chosen at
// the edges: ties, wraps, zero ranges and steps past the target. The functions depend only on
// their arguments, so no Runtime is started. SmoothDamp is the one that carries something between
// calls, a velocity the caller keeps and passes back by reference.
TEST(Maths, RoundingSendsHalvesToTheEvenNeighbour) {
    // The last two inputs catch rounding done by adding a half and taking the floor. In float,
    // 0.49999997 + 0.5 rounds to 1, and 8388609 + 0.5 rounds to 8388610, because floats of that
    // size are 1 apart.
    const struct { float in, out; } cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
        {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7, 7}, {0.49999997f, 0}, {8388609.f, 8388609.f},
    };
    for (auto c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), int(c.out)) << c.in;
    }
}

TEST(Maths, AnglesTakeTheShortestTurn) {
    // The result lies above -180 and up to 180, so a half turn is +180 whichever way it is given.
    // From 1080 to -30 is -1110, which is -30 after three full turns are taken off.
    const struct { float from, to, delta; } cases[] = {
        {0, 90, 90}, {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180},
        {-720, 30, 30}, {1080, -30, -30}, {45, 45, 0}, {0, 181, -179},
    };
    for (auto c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-3f) << c.from << " " << c.to;
    // The result goes on from the first angle and is not wrapped: 350 plus half of the 20-degree
    // turn is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-3f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-3f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 370, 1e-3f);  // lands on the target, equal to 10
}

TEST(Maths, MoveTowardsStopsExactlyOnTheTarget) {
    const struct { float from, to, step, out; } cases[] = {
        {0, 10, 3, 3}, {0, 10, 12, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 10, 10, 10}, {0, -1, 0.25f, -0.25f},
    };
    for (auto c : cases) EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.from, c.to, c.step), c.out);
    // The step is measured along the line, not on each axis: the distance is 5, so 2.5 covers half
    // of each component.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), (Vector3{1.5f, 2, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 6), (Vector3{3, 4, 0}));
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 3}, 0.5f), (Vector2{1, 1.5f}));
}

TEST(Maths, SmoothDampEasesInWithoutOvershootAndHonoursTheSpeedLimit) {
    // After about twice the smooth time most of the way is covered, and the value never passes the target.
    struct Case {
        float smoothTime, maxSpeed, afterOneSecondAtLeast, afterOneSecondAtMost;
    };
    const Case cases[] = {
        {0.1f, Mathf::Infinity, 9.99f, 10},  // quick: there within a second
        {0.5f, Mathf::Infinity, 9, 10},
        {0.3f, 2, 1.5f, 2.01f},              // limited to 2 units a second
    };
    for (const Case& c : cases) {
        // The velocity starts at rest for each case and must then be kept from call to call, as
        // the easing depends on it.
        float x = 0, v = 0;
        float previous = 0;
        for (int i = 0; i < 60; ++i) {
            x = Mathf::SmoothDamp(x, 10, v, c.smoothTime, c.maxSpeed, 1.f / 60);
            ASSERT_LE(x, 10.f);
            ASSERT_GE(x, previous);  // always onwards
            previous = x;
        }
        EXPECT_GE(x, c.afterOneSecondAtLeast) << c.smoothTime;
        EXPECT_LE(x, c.afterOneSecondAtMost) << c.smoothTime;
    }
    // A long frame does not throw it past the target; zero time changes nothing.
    float v = 0;
    float far = Mathf::SmoothDamp(0, 1, v, 0.1f, Mathf::Infinity, 5);
    EXPECT_NEAR(far, 1, 1e-3f);
    EXPECT_LE(far, 1);
    // The long step above left its own velocity in v, so it is cleared first.
    v = 0;
    // A frame of zero length must also not divide by zero.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3, 1, v, 0.1f, Mathf::Infinity, 0), 3);
    // The vector form arrives on all axes together.
    Vector3 p{}, pv{};
    for (int i = 0; i < 30; ++i) p = Vector3::SmoothDamp(p, {4, 0, 2}, pv, 0.2f, Mathf::Infinity, 1.f / 60);
    // Each axis has covered the same fraction of its way, so the path is straight.
    EXPECT_NEAR(p.x / 4, p.z / 2, 1e-4f);
}

TEST(Maths, RepeatPingPongAndInverseLerp) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 5), 2);
    // Negative input still lands in the range from 0 to 5, unlike the C++ remainder, which would
    // give -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 5), 4);
    // The value climbs to 2 and comes back, so 3 gives 1; it repeats every 4, so 5 gives 1 as
    // well.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // An empty range gives 0 rather than a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15);
}

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Maths, RotationsBetweenDirections) {
    const Vector3 pairs[][2] = {
        {{0, 0, 1}, {1, 0, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, -1, 0}},
        {{1, 2, 3}, {-3, 1, 0.5f}}, {{0, 0, 2}, {0, 0, 5}},
    };
    // Only the landing direction is checked, because opposite vectors can be joined by a turn
    // about many axes. Both ends are normalized, since a rotation keeps length and the pairs
    // differ in theirs.
    for (const auto& p : pairs) ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized());
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    // Facing backwards could also be reached by tipping over, which would turn up into down.
    ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::up(), {0, 1, 0});  // up kept

    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 2).eulerAngles().y, 90, 1e-3f);  // held at the end
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).eulerAngles().y, 45, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-2f);
    // The 90-degree turn is shorter than the step, so the result is the target itself.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
}

TEST(Maths, NoiseIsSmoothRepeatableAndWithinZeroToOne) {
    float lo = 1, hi = 0;
    for (int i = 0; i < 4000; ++i) {
        // A grid of 200 by 20 points with x from -7 to about 20 and y from -3 to about 2.5, so
        // negative coordinates and cell borders are both crossed.
        float x = float(i % 200) * 0.137f - 7, y = float(i / 200) * 0.291f - 3;
        float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.f);
        ASSERT_LE(n, 1.f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        ASSERT_LT(std::fabs(Mathf::PerlinNoise(x + 0.01f, y) - n), 0.05f);  // no jumps
        lo = std::min(lo, n);
        hi = std::max(hi, n);
    }
    EXPECT_LT(lo, 0.25f);  // it does vary
    EXPECT_GT(hi, 0.75f);
    // Gradient noise is zero at whole coordinates, which is the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, 4), 0.5f);
}

TEST(Maths, SlerpOfPositionsTurnsAlongTheArcAndBlendsTheLength) {
    const Vector3 a{10, 0, 0}, b{0, 0, 20};
    ExpectNear(Vector3::Slerp(a, b, 0), a);
    ExpectNear(Vector3::Slerp(a, b, 1), b);
    ExpectNear(Vector3::Slerp(a, b, 3), b);      // held at the end
    ExpectNear(Vector3::Slerp(a, b, -1), a);
    const Vector3 half = Vector3::Slerp(a, b, 0.5f);
    // The length is blended apart from the direction: halfway between 10 and 20 is 15, where a
    // straight blend would give about 11.2.
    EXPECT_NEAR(half.magnitude(), 15, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(half, a), 45, 1e-2f);
    // Same direction, opposite directions and a zero end blend straight, without a NaN.
    ExpectNear(Vector3::Slerp({0, 0, 2}, {0, 0, 6}, 0.25f), {0, 0, 3});
    // Opposite directions leave no single arc to follow, so the blend passes through zero.
    ExpectNear(Vector3::Slerp({0, 0, 2}, {0, 0, -2}, 0.5f), {0, 0, 0});
    ExpectNear(Vector3::Slerp({0, 0, 0}, {4, 0, 0}, 0.5f), {2, 0, 0});
}
