// Delayed calls and routines: scaled and unscaled time, frames, conditions,
// what happens when their object is switched off or destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
class Ticker : public Component {
    ENGINE_TYPE(Ticker)
public:
    std::vector<std::string> log;
    Ticker() {
        Bind("Ping", [this](const std::string&) { log.push_back("ping@" + std::to_string(Time::frameCount())); });
    }
    Routine WaitScaled(float s) {
        co_await WaitForSeconds(s);
        log.push_back("scaled@" + std::to_string(Time::frameCount()));
    }
    Routine WaitUnscaled(float s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("unscaled@" + std::to_string(Time::frameCount()));
    }
    Routine Child() {
        log.push_back("child-start");
        co_await WaitFrames(2);
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end@" + std::to_string(Time::frameCount()));
    }
    Routine Until(bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        log.push_back("until@" + std::to_string(Time::frameCount()));
    }
};

struct Timing : ::testing::Test {
    Ticker* t = nullptr;
    void SetUp() override {
        Runtime::Start({});
        t = &GameObject::Create("ticker").AddComponent<Ticker>();
    }
    void TearDown() override { Runtime::Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(0.1);
    }
};
}  // namespace

TEST_F(Timing, DelayedCallsRunOnceTheirGameTimeHasPassed) {
    t->Invoke("Ping", 0.25f);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    Frames(2);
    EXPECT_TRUE(t->log.empty());
    Frames(1);  // 0.3 s
    EXPECT_EQ(t->log, (std::vector<std::string>{"ping@3"}));
    EXPECT_FALSE(t->IsInvoking("Ping"));
}

TEST_F(Timing, RepeatingCallsRunUntilCancelled) {
    t->InvokeRepeating("Ping", 0.1f, 0.2f);
    Frames(5);  // due at 0.1, 0.3, 0.5
    EXPECT_EQ(t->log, (std::vector<std::string>{"ping@1", "ping@3", "ping@5"}));
    t->CancelInvoke("Ping");
    Frames(5);
    EXPECT_EQ(t->log.size(), 3u);
}

TEST_F(Timing, TimeScaleZeroFreezesDelayedCallsAndScaledRoutinesButNotUnscaledOnes) {
    t->Invoke("Ping", 0.15f);
    t->StartCoroutine(t->WaitScaled(0.15f));
    t->StartCoroutine(t->WaitUnscaled(0.15f));
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(t->log, (std::vector<std::string>{"unscaled@2"}));
    EXPECT_EQ(Time::time(), 0.0);
    Time::SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(t->log, (std::vector<std::string>{"unscaled@2", "ping@7", "scaled@7"}));
}

TEST_F(Timing, SwitchingTheObjectOffStopsRoutinesButNotDelayedCalls) {
    t->Invoke("Ping", 0.15f);
    t->StartCoroutine(t->WaitScaled(0.15f));
    t->gameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(t->log, (std::vector<std::string>{"ping@2"}));
    t->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(t->log.size(), 1u);  // the routine does not come back
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0);
}

TEST_F(Timing, DestroyEndsDelayedCallsAndRoutines) {
    t->InvokeRepeating("Ping", 0.1f, 0.1f);
    t->StartCoroutine(t->WaitScaled(0.1f));
    Destroy(&t->gameObject());
    Frames(3);  // the ticker's memory is gone: nothing may touch it
    EXPECT_EQ(Runtime::Get().RoutineCount(), 0);
}

TEST_F(Timing, ARoutineAwaitsAChildRoutineToItsEnd) {
    t->StartCoroutine(t->Parent());
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent-start", "child-start"}));
    Frames(2);
    EXPECT_EQ(t->log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end@2"}));
}

TEST_F(Timing, ConditionsAreCheckedFromTheNextFrameOn) {
    bool flag = true;
    t->StartCoroutine(t->Until(flag));
    EXPECT_TRUE(t->log.empty());  // never in the frame in which the wait began
    Frames(1);
    EXPECT_EQ(t->log, (std::vector<std::string>{"until@1"}));
}

TEST_F(Timing, ARoutineThatSwitchesItsOwnObjectOffStopsSafely) {
    struct Self : Component {
        ENGINE_TYPE(Self)
    public:
        int steps = 0;
        Routine Run() {
            ++steps;
            co_await WaitFrames(1);
            ++steps;
            gameObject().SetActive(false);
            co_await WaitFrames(1);
            ++steps;  // never reached
        }
    };
    auto& s = GameObject::Create("self").AddComponent<Self>();
    s.StartCoroutine(s.Run());
    Frames(4);
    EXPECT_EQ(s.steps, 2);
}

TEST_F(Timing, TheSmoothedFrameTimeFollowsAChangeOfPaceGradually) {
    Frames(3);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);
    Runtime::Get().Step(0.5);  // one slow frame moves it only part of the way
    EXPECT_GT(Time::smoothDeltaTime(), 0.1f);
    EXPECT_LT(Time::smoothDeltaTime(), 0.3f);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Runtime::Get().Step(0.1);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0, 1e-4f);  // scaled time: paused frames take nothing
    EXPECT_EQ(Time::frameCount(), 64);
}

namespace {
// Logs the name of each of its operations as it is called, with the frame.
class Caller : public Component {
    ENGINE_TYPE(Caller)
public:
    std::vector<std::string>* log = nullptr;
    Caller() {
        for (const char* n : {"A", "B", "C", "D", "E", "F"})
            Bind(n, [this, n](const std::string&) { log->push_back(std::string(n) + "@" + std::to_string(Time::frameCount())); });
    }
    Routine Sleep(std::string name, float s) {
        co_await WaitForSeconds(s);
        log->push_back(name + "@" + std::to_string(Time::frameCount()));
    }
    Routine Count(std::string name, int frames) {
        co_await WaitFrames(frames);
        log->push_back(name + "@" + std::to_string(Time::frameCount()));
    }
};

// Starts the delayed calls and routines it is given at its first Update.
class LateStarter : public Component {
    ENGINE_TYPE(LateStarter)
public:
    std::function<void()> start;
    void Update() override {
        if (start) std::exchange(start, nullptr)();
    }
};
}  // namespace

// Calls set in and out of due order, ties among them, and repeating calls of two rates:
// each frame runs the due ones by due time, ties in the order they were set.
TEST_F(Timing, DelayedCallsRunByDueTimeWhateverOrderTheyWereSetIn) {
    std::vector<std::string> log;
    auto& c = GameObject::Create("caller").AddComponent<Caller>();
    c.log = &log;
    c.Invoke("A", 0.5f);
    c.Invoke("B", 0.1875f);  // before A, though set after it
    c.Invoke("C", 0.5f);     // the same time as A: after A
    c.InvokeRepeating("D", 0.0625f, 0.25f);
    c.InvokeRepeating("E", 0.0625f, 0.125f);
    c.Invoke("F", 0.25f);
    c.CancelInvoke("F");
    for (int i = 0; i < 6; ++i) Runtime::Get().Step(0.125);  // times a float holds exactly
    EXPECT_EQ(log, (std::vector<std::string>{"D@1", "E@1", "B@2", "E@2", "D@3", "E@3", "E@4", "A@4", "C@4", "D@5",
                                             "E@5", "E@6"}));
    EXPECT_FALSE(c.IsInvoking("F"));
    EXPECT_TRUE(c.IsInvoking("D"));
}

// Routines that begin to wait while others sleep, some from inside the frame's updates, each
// wake in the first frame after their wait is over.
TEST_F(Timing, RoutinesStartedWhileOthersSleepWakeOnTime) {
    std::vector<std::string> log;
    auto& c = GameObject::Create("caller").AddComponent<Caller>();
    c.log = &log;
    c.StartCoroutine(c.Sleep("long", 0.55f));
    Frames(2);
    auto& late = GameObject::Create("late").AddComponent<LateStarter>();
    late.start = [&] {
        c.StartCoroutine(c.Sleep("short", 0.05f));
        c.StartCoroutine(c.Count("frames", 2));
    };
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"short@4", "frames@5", "long@6"}));
}
