// Tweens and paths: waypoints in order and the end, replacement, loops, play
// backwards and restart of a kept tween, objects destroyed under a tween, time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {
// Runs tweens in frames of 1/60 s and checks transforms, handles and callback counts afterwards.
// The easing and curve tests work on plain values and start no runtime; the others share a fixture
// that starts one before the test and shuts it down after. A typical test creates an object,
// starts a tween on it, runs some time and then reads the result. Callbacks capture the test's
// locals by reference, so those locals have to outlive the steps that may fire them.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }
    // Rounds to the nearest whole frame, so 0.25 s is 15 steps. Without the added 0.5, a product
    // that lands just under a whole number would lose a frame.
    void Run(double seconds) {
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
    Transform& Thing(Vector3 at = {}) {
        auto& t = GameObject::Create("Thing").transform();
        t.localPosition = at;
        return t;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST(Ease, TableAtAFewTimes) {
    struct Case { Ease ease; float t, value; };
    // Values worked out by hand from the curves: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
    // at 0.75 it mirrors that, 1 - 0.125 = 0.875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::OutBounce, 1.f, 1.f},      {Ease::OutBack, 1.f, 1.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-4f) << int(c.ease) << " at " << c.t;
    // Both ends have to be exact whatever happens between them, or a tween would jump at its start
    // or miss its target.
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::InOutSine, Ease::InOutExpo, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f);
    }
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);  // overshoots before it settles
}

TEST(PathCurve, PassesThroughEveryPointAtItsSampleDistance) {
    PathCurve c;
    std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    c.Build(points);
    // DistanceOf turns a point's index into a length along the curve and At turns that back into a
    // position, so the round trip has to give the point itself.
    for (int i = 0; i < 4; ++i) ExpectNear(c.At(c.DistanceOf(i)), points[size_t(i)]);
    // The chords measure about 2.236 + 2.236 + 2.449 = 6.92, so the curve may be at most about 9.0
    // long. The upper bound catches loops and wild bulges between points.
    float chords = 0;
    for (size_t i = 1; i < points.size(); ++i) chords += Vector3::Distance(points[i - 1], points[i]);
    EXPECT_GE(c.length(), chords - 1e-4f);  // a curve through the points is never shorter than its chords
    EXPECT_LT(c.length(), chords * 1.3f);
    // Distances before the start or past the end are held at the end points, not extrapolated.
    ExpectNear(c.At(-1), points.front());
    ExpectNear(c.At(1e6f), points.back());
}

TEST_F(TweenTest, PathCallsEachWaypointInOrderThenTheEnd) {
    Transform& t = Thing({0, 0, 0});
    std::vector<std::string> calls;
    // The starting position counts as waypoint 0, so three given points produce wp0 to wp3. The
    // last waypoint is reported before the completion callback.
    Tween::Path(t, {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}}, 1.f)
        .SetEase(Ease::InOutQuad)
        .OnWaypointChange([&](int i) { calls.push_back("wp" + std::to_string(i)); })
        .OnComplete([&] { calls.push_back("end"); });
    Run(0.5);
    EXPECT_LT(calls.size(), 4u);  // half way: not every waypoint yet
    // 1.1 s in total, a little over the duration, so frame rounding cannot leave the tween
    // unfinished.
    Run(0.6);
    EXPECT_EQ(calls, (std::vector<std::string>{"wp0", "wp1", "wp2", "wp3", "end"}));
    ExpectNear(t.position(), {3, 0, 0});
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, SpeedBasedPathFacesAheadAndStaysUpright) {
    Transform& t = Thing({0, 0, 0});
    bool done = false;
    // With SetSpeedBased the 2 is units per second, not seconds. The chords are each about 2.236
    // long, so the trip takes about 4.47 / 2 = 2.24 s, slightly more along the curve.
    Tween path = Tween::Path(t, {{0, 1, 2}, {0, 0, 4}}, 2.f).SetSpeedBased().SetEase(Ease::Linear).SetLookAt(0.1f);
    path.OnComplete([&] { done = true; });
    Run(1.0 / 60);
    float seconds = path.Duration();
    EXPECT_GT(seconds, 2.f);  // a little over 4 units at 2 units a second
    EXPECT_LT(seconds, 2.6f);
    Run(0.5);
    // Roughly one unit along, the path is still climbing towards y = 1. A look direction that
    // followed the slope would have a clear y part here.
    Vector3 f = t.forward();
    EXPECT_NEAR(f.y, 0, 1e-4f);  // held upright: only turned about the vertical
    EXPECT_GT(f.z, 0.99f);
    Run(seconds);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, ANewTweenOfTheSameKindReplacesTheOldWhoseCallbackNeverFires) {
    Transform& t = Thing();
    int oldDone = 0, newDone = 0, scaleDone = 0;
    Tween old = Tween::Move(t, {10, 0, 0}, 1.f).OnComplete([&] { ++oldDone; });
    Tween::Scale(t, {2, 2, 2}, 0.5f).OnComplete([&] { ++scaleDone; });  // another kind: it stays
    Run(0.2);
    // The move would have ended at 1 s, well inside the 1.7 s run in all, so a zero in oldDone
    // means its callback was dropped and not just late.
    Tween::Path(t, {{0, 5, 0}}, 0.5f).OnComplete([&] { ++newDone; });  // a path drives the position too
    EXPECT_FALSE(old.IsActive());
    Run(1.5);
    EXPECT_EQ(oldDone, 0);
    EXPECT_EQ(newDone, 1);
    EXPECT_EQ(scaleDone, 1);
    EXPECT_NEAR(t.position().y, 5, 1e-3f);

    // Floats replace by owner and channel.
    float a = 0, b = 0;
    int aDone = 0;
    // The last argument is the channel. The third call shares owner and channel 1 with the first
    // and replaces it, so a ends at 6; the second is on channel 2 and runs on to 1.
    Tween::Float(t.gameObject(), 0, 1, 1, [&](float v) { a = v; }, 1).OnComplete([&] { ++aDone; });
    Tween::Float(t.gameObject(), 0, 1, 1, [&](float v) { b = v; }, 2);
    Tween::Float(t.gameObject(), 5, 6, 1, [&](float v) { a = v; }, 1);
    Run(1.1);
    EXPECT_EQ(aDone, 0);
    EXPECT_FLOAT_EQ(a, 6);
    EXPECT_FLOAT_EQ(b, 1);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
    Transform& yoyo = Thing({1, 0, 0});
    Transform& restart = Thing({1, 0, 0});
    int done = 0;
    // Two loops make one trip out and one back, 1 s in all. At 0.75 s both objects read x = 2,
    // this one returning and the restarting one halfway through its second pass.
    Tween y = Tween::Move(yoyo, {3, 0, 0}, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    Tween r = Tween::Move(restart, {3, 0, 0}, 0.5f).SetLoops(-1).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_NEAR(yoyo.position().x, 2, 0.05f);
    Run(0.5);
    EXPECT_NEAR(yoyo.position().x, 2, 0.05f);  // on its way back
    EXPECT_NEAR(restart.position().x, 2, 0.05f);  // a second pass from the start
    Run(0.3);
    ExpectNear(yoyo.position(), {1, 0, 0});  // back at the start
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(y.IsActive());
    // The endless tween has now run 11.05 s, about 22 passes of 0.5 s, which leaves a margin over
    // the 20 asked for.
    Run(10);
    EXPECT_TRUE(r.IsActive());  // without end
    EXPECT_GE(r.CompletedLoops(), 20);
}

TEST_F(TweenTest, AKeptTweenPlaysBackwardsRestartsAndRewinds) {
    Transform& hat = Thing();
    std::vector<std::string> calls;
    // Without SetAutoKill(false) the handle would go inactive on completion and could not be
    // played again.
    Tween t = Tween::Scale(hat, {2, 2, 2}, 0.5f).SetAutoKill(false).OnComplete([&] { calls.push_back("done"); });
    Run(0.6);
    ExpectNear(hat.localScale, {2, 2, 2});
    EXPECT_TRUE(t.IsActive());  // kept
    t.PlayForward();  // already at its end: nothing
    Run(0.2);
    EXPECT_EQ(calls.size(), 1u);

    t.PlayBackwards();
    Run(0.6);
    ExpectNear(hat.localScale, {1, 1, 1});
    EXPECT_EQ(calls.size(), 2u);  // reached the start it played towards

    t.Restart();
    Run(0.25);
    EXPECT_GT(hat.localScale.x, 1.2f);
    // Rewind puts the start value back at once, without a step. The restarted pass had not
    // finished, so the callback count is still 2.
    t.Rewind();
    ExpectNear(hat.localScale, {1, 1, 1});
    Run(0.5);
    ExpectNear(hat.localScale, {1, 1, 1});  // rewound is paused
    t.Kill(true);  // jump to the end with the callback
    ExpectNear(hat.localScale, {2, 2, 2});
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AnObjectDestroyedUnderItsTweensEndsThemSilently) {
    Transform& t = Thing();
    int calls = 0;
    float value = 0;
    Tween::Path(t, {{1, 0, 0}, {2, 0, 0}}, 1.f).OnWaypointChange([&](int) { ++calls; }).OnComplete([&] { ++calls; });
    Tween::Float(t.gameObject(), 0, 1, 1.f, [&](float v) { value = v; }).OnComplete([&] { ++calls; });
    Run(0.1);
    // The path may already have reported a waypoint, so the count is compared with this snapshot
    // and not with zero.
    int before = calls;
    float seen = value;
    Destroy(&t.gameObject());
    Run(2);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(value, seen);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByObjectWithAndWithoutCompleting) {
    Transform& a = Thing();
    Transform& b = Thing();
    int done = 0;
    Tween::Move(a, {1, 0, 0}, 1).OnComplete([&] { ++done; });
    Tween::Move(b, {1, 0, 0}, 1).OnComplete([&] { ++done; });
    Run(0.1);
    // Kill returns how many tweens it ended. Only the second call asks for completion, so b jumps
    // to its target and adds the single callback, while a stays where it was.
    EXPECT_EQ(Tween::Kill(a), 1);
    EXPECT_EQ(Tween::Kill(b, true), 1);
    EXPECT_EQ(done, 1);
    ExpectNear(b.position(), {1, 0, 0});
    EXPECT_LT(a.position().x, 0.5f);
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroUnscaledGoesOn) {
    Transform& game = Thing();
    Transform& ui = Thing();
    Tween::Move(game, {1, 0, 0}, 0.5f).SetDelay(0.2f);
    Tween::Move(ui, {1, 0, 0}, 0.5f).SetUnscaled();
    Time::SetTimeScale(0);
    Run(1);
    // Exact comparison: at time scale 0 the tween must not have moved the object at all.
    EXPECT_EQ(game.position().x, 0);
    EXPECT_NEAR(ui.position().x, 1, 1e-4f);
    Time::SetTimeScale(1);
    // The delay runs on game time too: the second spent at scale 0 used up none of it, so 0.15 s
    // is still short of 0.2 s. After 0.6 s more, 0.75 s exceeds delay plus duration, 0.7 s.
    Run(0.15);
    EXPECT_EQ(game.position().x, 0);  // still in its delay
    Run(0.6);
    EXPECT_NEAR(game.position().x, 1, 1e-4f);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenOnTheSameTarget) {
    Transform& t = Thing();
    int landings = 0;
    // The function captures itself by reference, so it has to outlive every hop. Each new path
    // starts inside the completion of the one before on the same target, and must not be removed
    // along with it. Landings 1 and 2 start another hop and the third stops, 0.6 s in all.
    std::function<void()> jump = [&] {
        if (++landings < 3) Tween::Path(t, {{0, 1, 0}, {0, 0, 0}}, 0.2f).OnComplete(jump);
    };
    Tween::Path(t, {{0, 1, 0}, {0, 0, 0}}, 0.2f).OnComplete(jump);
    Run(1);
    EXPECT_EQ(landings, 3);
}
