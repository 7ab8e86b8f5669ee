// The animator's IK pass on a two-bone arm, target matching, state behaviours
// in order (states and a group), and int events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
// One list for Recorder and Steps, so the order of calls from different behaviours can be
// compared. It outlives a test, which is why SetUp empties it.
std::vector<std::string> calls;

// Holds the right hand on a goal during the IK pass.
class Holder : public Component, public AnimatorIKHandler {
    ENGINE_TYPE(Holder)
public:
    // Set by MakeBody before the first step, because OnAnimatorIK uses it without a check.
    Animator* animator = nullptr;
    Vector3 goal;
    // Used for both position and rotation: 1 puts the hand on the goal, 0 leaves it to the pose.
    float weight = 1;
    Vector3 animatedHand;
    void OnAnimatorIK(int) override {
        // Read before the goal is set below, so it holds where the animation alone put the hand.
        animatedHand = animator->GetIKPosition(AvatarIKGoal::RightHand);
        animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, weight);
        // A quarter turn about y points the hand's forward axis along +x, which the first IK test
        // checks.
        animator->SetIKRotation(AvatarIKGoal::RightHand, Quaternion::Euler(0, 90, 0));
        animator->SetIKRotationWeight(AvatarIKGoal::RightHand, weight);
    }
};

// Writes down every call it gets.
struct Recorder : StateMachineBehaviour {
    // Tells apart who heard a call from the state it is about: "P:enter walk" is the group's
    // recorder hearing that walk was entered.
    std::string who;
    explicit Recorder(std::string w) : who(std::move(w)) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo& s, int) override { calls.push_back(who + ":enter " + std::string(s.name)); }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override { calls.push_back(who + ":exit " + std::string(s.name)); }
    void OnStateMachineEnter(Animator&, std::string_view g) override { calls.push_back(who + ":group in " + std::string(g)); }
    void OnStateMachineExit(Animator&, std::string_view g) override { calls.push_back(who + ":group out " + std::string(g)); }
};

class Steps : public Component {
    ENGINE_TYPE(Steps)
public:
    Steps() {
        // The event finds this operation by its name, and its int parameter arrives as text, so 1
        // is recorded as "step 1".
        Bind("OnStepCall", [](const std::string& arg) { calls.push_back("step " + arg); });
    }
};

class AnimatorExtrasTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        calls.clear();
        controller = std::make_shared<AnimatorController>();
    }
    void TearDown() override { Runtime::Shutdown(); }

    // A body with a right arm: shoulder at (1, 2, 0), elbow 1 below, hand 1 below that.
    Animator& MakeBody() {
        BuildScope scope;
        auto& g = GameObject::Create("Body");
        auto& shoulder = GameObject::Create("Shoulder", &g.transform()).transform();
        shoulder.localPosition = {1, 2, 0};
        auto& elbow = GameObject::Create("Elbow", &shoulder).transform();
        // The 0.05 in z keeps shoulder, elbow and hand off one straight line, so the resting arm
        // already has a slight bend. It makes the upper arm about 1.001 long, and the whole arm
        // slightly longer than 2.
        elbow.localPosition = {0, -1, 0.05f};
        hand = &GameObject::Create("Hand", &elbow).transform();
        hand->localPosition = {0, -1, 0};
        auto& a = g.AddComponent<Animator>();
        controller->State("idle").Loop();
        a.controller = controller;
        a.ikPass = true;
        // Paths from the animator's own object, in the order upper joint, middle joint, end.
        a.limbs[int(AvatarIKGoal::RightHand)] = {"Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"};
        holder = &g.AddComponent<Holder>();
        holder->animator = &a;
        return a;
    }
    // An object with an animator playing the controller.
    Animator& Make(const std::string& name) {
        BuildScope scope;
        auto& a = GameObject::Create(name).AddComponent<Animator>();
        a.controller = controller;
        return a;
    }
    // Shared with the animator, so a test can still add states after MakeBody, as the one for
    // target matching does with "climb".
    std::shared_ptr<AnimatorController> controller;
    // Set by MakeBody, as is `holder`; both stay null in tests that use Make.
    Transform* hand = nullptr;
    Holder* holder = nullptr;
};

// The tolerance holds for each axis by itself, not for the distance between the points.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(AnimatorExtrasTest, IKPutsTheHandOnItsGoalAtWeightOneAndLeavesThePoseAtZero) {
    Animator& a = MakeBody();
    // Taken before any step; "idle" has no motion, so this is also the pose that weight 0 must
    // give back.
    Vector3 rest = hand->position();
    // The offset from the shoulder is (0.8, -0.8, 0.6), about 1.28 long, so the elbow has to bend.
    holder->goal = {1.8f, 1.2f, 0.6f};  // within the arm's reach of 2
    a.Step(0.02f);
    ExpectNear(holder->animatedHand, rest, 1e-4f);  // the goal starts as the animated hand
    ExpectNear(hand->position(), holder->goal, 1e-3f);
    Vector3 f = hand->forward();
    EXPECT_NEAR(f.x, 1, 1e-3f);  // turned to the goal rotation

    holder->goal = {5, 5, 5};  // out of reach: the arm points at it, fully stretched
    a.Step(0.02f);
    Vector3 shoulder{1, 2, 0};
    // The goal is about 7.07 from the shoulder, so the distance stops at the arm's length; 0.01
    // allows for the small extra length of the upper arm.
    EXPECT_NEAR(Vector3::Distance(hand->position(), shoulder), 2.f, 0.01f);
    Vector3 along = (hand->position() - shoulder).normalized(), wanted = (holder->goal - shoulder).normalized();
    // For unit vectors 0.999 means less than about 2.6 degrees between them.
    EXPECT_GT(Vector3::Dot(along, wanted), 0.999f);

    // The arm was left stretched by the last step, so this also shows that IK starts from the pose
    // each time and doesn't build on its own result.
    holder->weight = 0;
    a.Step(0.02f);
    ExpectNear(hand->position(), rest, 1e-4f);  // back to the pose
}

TEST_F(AnimatorExtrasTest, MatchTargetBringsTheHandThereOnTheMaskedAxesAtTheTargetTime) {
    Animator& a = MakeBody();
    // Keeps the IK pass from pulling the hand while the whole body is moved to the target.
    holder->weight = 0;
    // One second long, so normalized times equal seconds and the window from 0 to 0.5 lasts half a
    // second.
    controller->State("climb", "", 1.f);
    a.Play("climb");
    a.Step(0.01f);
    Vector3 start = a.transform().position();
    Vector3 ledge{9, 4, 3};
    // The mask gives x no weight and y and z full weight, and the last 0 leaves rotation out.
    a.MatchTarget(ledge, Quaternion::identity(), AvatarTarget::RightHand, {{0, 1, 1}, 0}, 0.f, 0.5f);
    EXPECT_TRUE(a.isMatchingTarget());
    a.Step(0.2f);
    EXPECT_TRUE(a.isMatchingTarget());
    // The state goes from 0.21 to 0.52 and so passes the end of the window at 0.5.
    a.Step(0.31f);
    EXPECT_FALSE(a.isMatchingTarget());
    EXPECT_NEAR(hand->position().y, 4, 1e-3f);
    EXPECT_NEAR(hand->position().z, 3, 1e-3f);
    // The body is what moves: the hand starts at x = 1 and the ledge is at 9, yet x must not
    // change.
    EXPECT_NEAR(a.transform().position().x, start.x, 1e-5f);  // x left alone
}

TEST_F(AnimatorExtrasTest, BehavioursGetEnterAndExitInOrderWithTheirGroup) {
    auto& c = *controller;
    c.Trigger("Go").Trigger("Back");
    c.State("idle").Loop().Behaviour(std::make_shared<Recorder>("idle"));
    c.State("walk").Group("Prologue").Behaviour(std::make_shared<Recorder>("walk"));
    // Has no behaviour of its own, so just the group's recorder reports it.
    c.State("roar").Group("Prologue");
    c.GroupBehaviour("Prologue", std::make_shared<Recorder>("P"));
    c.Transition("idle", "walk").When("Go");
    c.Transition("walk", "roar").When("Go");
    // The one transition with a duration: the target is entered when the blend starts and the
    // source is left when it ends. The other two switch at once, exit before enter.
    c.Transition("roar", "idle").When("Back").Duration(0.1f);
    Animator& a = Make("Dino");

    a.Step(0.01f);
    a.SetTrigger("Go");
    a.Step(0.01f);
    // Set again because the first transition used the trigger up; this one leads from walk to
    // roar.
    a.SetTrigger("Go");
    a.Step(0.01f);
    a.SetTrigger("Back");
    a.Step(0.01f);  // the blend back starts: idle entered
    a.Step(0.2f);   // and ends: roar left
    // A state's own behaviour is called before its group's. The group is entered before its first
    // state and left after its last, and moving from walk to roar inside it gives neither call.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "idle:enter idle",                                       // the default state
                         "idle:exit idle", "P:group in Prologue", "walk:enter walk", "P:enter walk",
                         "walk:exit walk", "P:exit walk", "P:enter roar",         // inside the group
                         "idle:enter idle",                                       // blend starts
                         "P:exit roar", "P:group out Prologue",                   // blend ends
                     }));
}

TEST_F(AnimatorExtrasTest, IntEventsHandTheirNumber) {
    controller->State("walk", "", 1.f).Loop().Event(0.25f, "OnStepCall", 1).Event(0.75f, "OnStepCall", 2);
    EXPECT_EQ(controller->states[0].events[0].intParameter, 1);
    Animator& a = Make("Monster");
    // Goes on the animator's own object, where the events look for their operation.
    a.gameObject().AddComponent<Steps>();
    // A single step over the whole cycle passes both 0.25 and 0.75, and the events must come in
    // that order.
    a.Step(1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"step 1", "step 2"}));
}
