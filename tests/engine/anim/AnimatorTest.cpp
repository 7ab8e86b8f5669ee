// The animator: parameters and transitions, exit times, any-state transitions,
// blends, events at their normalized time, the poses that motions give and the
// parameters their float curves drive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
std::vector<std::string> heard;

// Records the operations the animation events call on its object.
class Listener : public Component {
    ENGINE_TYPE(Listener)
public:
    Animator* animator = nullptr;
    Listener() {
        Bind("Ping", [](const std::string& arg) { heard.push_back("Ping" + arg); });
        Bind("Jump", [this](const std::string&) {
            heard.push_back("Jump");
            animator->Play("a");
        });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        heard.clear();
        controller = std::make_shared<AnimatorController>();
    }
    void TearDown() override { Runtime::Shutdown(); }

    // An object with a part "Arm", an animator playing the controller and a listener.
    Animator& Make() {
        BuildScope scope;
        auto& g = GameObject::Create("Thing");
        GameObject::Create("Arm", &g.transform()).transform().localPosition = {1, 2, 3};
        auto& a = g.AddComponent<Animator>();
        a.controller = controller;
        g.AddComponent<Listener>().animator = &a;
        return a;
    }
    std::string State(const Animator& a) const { return std::string(a.GetCurrentAnimatorStateInfo().name); }

    std::shared_ptr<AnimatorController> controller;
};
}  // namespace

TEST_F(AnimatorTest, ConditionsMustAllHoldAndTakenTriggersAreUsedUp) {
    auto& c = *controller;
    c.Trigger("Go").Int("Kind").Bool("Ready").Float("Speed");
    c.State("idle", "Idle").Loop();
    c.State("one", "Busy");
    c.State("two", "Busy");
    c.Transition("idle", "one").When("Go").Equals("Kind", 1).When("Ready");
    c.Transition("idle", "two").When("Go").Greater("Speed", 0.5f);
    Animator& a = Make();
    EXPECT_EQ(State(a), "idle");  // the first state is the default

    a.SetTrigger("Go");
    a.SetInteger("Kind", 1);
    a.Step(0.1f);
    EXPECT_EQ(State(a), "idle");  // not ready
    EXPECT_TRUE(a.IsTriggerSet("Go"));  // a trigger stays until a transition uses it
    a.SetBool("Ready", true);
    a.Step(0.1f);
    EXPECT_EQ(State(a), "one");
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsTag("Busy"));
    EXPECT_FALSE(a.IsTriggerSet("Go"));

    a.Play("idle");
    a.SetFloat("Speed", 0.4f);
    a.SetTrigger("Go");
    a.SetBool("Ready", false);
    a.Step(0.1f);
    EXPECT_EQ(State(a), "idle");
    a.SetFloat("Speed", 0.6f);
    a.Step(0.1f);
    EXPECT_EQ(State(a), "two");

    // Unknown names and names of another kind are warnings and change nothing.
    a.SetTrigger("Nope");
    a.SetInteger("Ready", 3);
    EXPECT_TRUE(Log::Contains("parameter 'Nope' does not exist"));
    EXPECT_TRUE(Log::Contains("parameter 'Ready' is not a Int"));
    EXPECT_FALSE(a.GetBool("Ready"));
}

TEST_F(AnimatorTest, ExitTimesWaitForTheStateToPlayThatFar) {
    auto& c = *controller;
    c.State("once", "", 2.0f);            // does not loop
    c.State("loop", "", 1.0f).Loop();
    c.State("after");
    c.Bool("Leave");
    c.Transition("once", "loop").ExitTime(0.75f);
    c.Transition("loop", "after").ExitTime(0.5f).When("Leave");
    Animator& a = Make();
    a.Step(1.4f);
    EXPECT_EQ(State(a), "once");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.7f, 1e-5f);
    a.Step(0.2f);
    EXPECT_EQ(State(a), "loop");

    // Below 1 on a looping state: once per cycle, as it passes that fraction.
    a.Step(0.6f);  // passes 0.5 with Leave still off
    a.SetBool("Leave", true);
    a.Step(0.3f);  // 0.6 -> 0.9: nothing to pass
    EXPECT_EQ(State(a), "loop");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.9f, 1e-5f);
    a.Step(0.7f);  // 0.9 -> 1.6 passes 1.5
    EXPECT_EQ(State(a), "after");
}

TEST_F(AnimatorTest, AnyStateComesFirstAndReturnsToItselfOnlyWhenAllowed) {
    auto& c = *controller;
    c.Trigger("Hit").Trigger("Fall");
    c.State("idle").Loop();
    c.State("hurt");
    c.State("fall");
    c.Transition("idle", "hurt").When("Hit");
    c.AnyState("fall").When("Fall").ToSelf();
    c.AnyState("hurt").When("Hit");
    Animator& a = Make();
    a.SetTrigger("Hit");
    a.SetTrigger("Fall");
    a.Step(0.1f);
    EXPECT_EQ(State(a), "fall");     // the any-state transition wins
    EXPECT_TRUE(a.IsTriggerSet("Hit"));
    a.Step(0.1f);
    EXPECT_EQ(State(a), "hurt");
    a.SetTrigger("Hit");
    a.Step(0.3f);
    EXPECT_EQ(State(a), "hurt");     // not back into itself
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.3f, 1e-5f);
    a.Play("fall", 0, 0.5f);
    a.SetTrigger("Fall");
    a.Step(0.1f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.f, 1e-5f);  // restarted
}

TEST_F(AnimatorTest, ABlendShowsBothStatesAndMixesTheirPoses) {
    auto& c = *controller;
    c.Trigger("Raise");
    c.State("down").Loop().Motion(AnimationClip().Add("Arm", AnimatedProperty::PositionY, AnimationCurve::Constant(0)));
    c.State("up", "Up", 1).Motion(AnimationClip()
                                      .Add("Arm", AnimatedProperty::PositionY, AnimationCurve::Constant(2))
                                      .Add("Arm", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 3)));
    c.Transition("down", "up").When("Raise").Duration(0.5f);
    Animator& a = Make();
    Transform* arm = a.transform().Find("Arm");
    a.Step(0.1f);
    EXPECT_EQ(arm->localPosition, (Vector3{1, 2, 3}));  // offsets from the rest pose

    a.SetTrigger("Raise");
    a.Step(0.1f);
    ASSERT_TRUE(a.IsInTransition());
    EXPECT_EQ(State(a), "down");
    EXPECT_TRUE(a.GetNextAnimatorStateInfo().IsTag("Up"));
    a.Step(0.25f);  // halfway through the blend
    EXPECT_NEAR(arm->localPosition.y, 2 + 0.5f * 2, 1e-5f);
    EXPECT_NEAR(arm->localScale.x, 1 + 0.5f * (1.5f - 1), 1e-5f);  // "up" is at 0.25 of its curve
    a.Step(0.25f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_EQ(State(a), "up");
    EXPECT_FALSE(a.GetNextAnimatorStateInfo().valid);
    a.Step(1.0f);  // past its end: a state that does not loop holds its last pose
    EXPECT_NEAR(arm->localScale.x, 3, 1e-5f);
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 1.5f, 1e-5f);

    a.CrossFade("down", 0.2f);
    EXPECT_TRUE(a.IsInTransition());
    a.Rebind();  // default state, parts at rest
    EXPECT_EQ(State(a), "down");
    EXPECT_EQ(arm->localPosition, (Vector3{1, 2, 3}));
    EXPECT_EQ(arm->localScale, (Vector3{1, 1, 1}));
}

TEST_F(AnimatorTest, FloatCurvesDriveTheirParameterAndBlendLikeThePose) {
    auto& c = *controller;
    c.Float("Weight", 0.5f).Int("Count").Trigger("Go");
    c.State("walk").Loop().Motion(AnimationClip()
                                      .Float("Weight", AnimationCurve::Linear(0, 0, 1, 1))
                                      .Float("Count", AnimationCurve::Constant(4))
                                      .Float("Missing", AnimationCurve::Constant(4)));
    c.State("stand");  // drives nothing
    c.Transition("walk", "stand").When("Go").Duration(0.5f);
    Log::Clear();
    Animator& a = Make();
    a.Step(0.25f);
    EXPECT_TRUE(Log::Contains("no float parameter 'Missing'"));
    EXPECT_TRUE(Log::Contains("no float parameter 'Count'"));  // an int is not driven
    EXPECT_EQ(a.GetInteger("Count"), 0);
    EXPECT_NEAR(a.GetFloat("Weight"), 0.25f, 1e-5f);
    a.SetFloat("Weight", 9);
    EXPECT_FLOAT_EQ(a.GetFloat("Weight"), 9);  // until the next step
    a.Step(0.25f);
    EXPECT_NEAR(a.GetFloat("Weight"), 0.5f, 1e-5f);
    a.Step(0.6f);
    EXPECT_NEAR(a.GetFloat("Weight"), 0.1f, 1e-5f);  // looped round

    a.SetTrigger("Go");
    a.Step(0.1f);
    ASSERT_TRUE(a.IsInTransition());
    a.Step(0.25f);  // halfway: "walk" at 0.45, "stand" without the curve counts with the default 0.5
    EXPECT_NEAR(a.GetFloat("Weight"), 0.45f + (0.5f - 0.45f) * 0.5f, 1e-5f);
    a.Step(0.3f);
    ASSERT_FALSE(a.IsInTransition());
    EXPECT_NEAR(a.GetFloat("Weight"), 0.475f, 1e-5f);  // no state drives it now: kept
    a.SetFloat("Weight", 3);
    a.Step(0.1f);
    EXPECT_FLOAT_EQ(a.GetFloat("Weight"), 3);
}

TEST_F(AnimatorTest, EventsCallTheirOperationWhenTheirTimeIsPassed) {
    auto& c = *controller;
    c.State("a", "", 1).Loop().Event(0.5f, "Ping", "half").Event(0.0f, "Ping", "start");
    c.State("b", "", 1).Event(1.0f, "Ping", "end").Event(0.2f, "Jump");
    Animator& a = Make();
    a.Step(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Pingstart"}));  // an event at 0 when the state begins
    a.Step(0.3f);
    EXPECT_EQ(heard.size(), 1u);
    a.Step(0.2f);  // 0.4 -> 0.6
    a.Step(0.5f);  // 0.6 -> 1.1: the next cycle's start
    a.Step(2.0f);  // two more cycles at once: each passing counts
    EXPECT_EQ(heard, (std::vector<std::string>{"Pingstart", "Pinghalf", "Pingstart", "Pinghalf", "Pingstart",
                                               "Pinghalf", "Pingstart"}));

    // An event that changes the state stops the events of the state it left.
    heard.clear();
    a.Play("b", 0, 0.1f);
    a.Step(0.95f);  // passes 0.2 (Jump, which goes to "a") and would pass 1.0
    EXPECT_EQ(heard, (std::vector<std::string>{"Jump"}));
    EXPECT_EQ(State(a), "a");
    a.Play("b", 0, 0.5f);
    a.Step(0.6f);
    EXPECT_EQ(heard.back(), "Pingend");
}

TEST_F(AnimatorTest, SwitchedOffItHoldsItsState) {
    auto& c = *controller;
    c.State("a", "", 1);
    c.State("b");
    c.Transition("a", "b").ExitTime(1);
    Animator& a = Make();
    Runtime::Get().Step(0.5f);
    a.SetEnabled(false);
    Runtime::Get().Step(1.0f);
    EXPECT_EQ(State(a), "a");
    EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
    a.SetEnabled(true);
    Runtime::Get().Step(0.6f);
    EXPECT_EQ(State(a), "b");
}

TEST(AnimationCurve, StraightLinesBetweenKeysAndFlatBeyond) {
    AnimationCurve c{{1, 10}, {0, 0}, {2, 0}};
    EXPECT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(9), 0);
    c.AddKey(1, 4);  // replaces the key at that time
    EXPECT_FLOAT_EQ(c.Evaluate(1), 4);
    EXPECT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}
