// The stories' helpers: hand targets in the IK pass, the boxer's aim and glide,
// and paths facing along an object whose front is its back axis.
#include <gtest/gtest.h>

#include "character/stories/AimBoxing.h"
#include "character/stories/MoveKingKongHand.h"
#include "engine/anim/AimSolver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {
// Each test runs inside its own Runtime, and game time passes only through Frames, in fixed steps
// of 1/60 s, so Frames(90) is 1.5 s.
class StoryHelpers : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Start({}); }
    void TearDown() override { Runtime::Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
};

// The tolerance holds for each axis on its own, so the distance between the points may be a little
// larger than it.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

TEST_F(StoryHelpers, HandsHoldTheirTargetsOnlyWhileSet) {
    Transform* hand = nullptr;
    MoveKingKongHand* hands = nullptr;
    GameObject* grip = nullptr;
    {
        BuildScope scope;
        auto& body = GameObject::Create("KingKong");
        auto& shoulder = GameObject::Create("Shoulder", &body.transform()).transform();
        shoulder.localPosition = {-1, 2, 0};
        auto& elbow = GameObject::Create("Elbow", &shoulder).transform();
        // The small z offset keeps the arm from being perfectly straight at rest. The two bones
        // together measure about 2.0, and the grip set below is about 1.07 from the shoulder, so
        // the hand can reach it.
        elbow.localPosition = {0, -1, 0.05f};
        hand = &GameObject::Create("Hand", &elbow).transform();
        hand->localPosition = {0, -1, 0};
        auto controller = std::make_shared<AnimatorController>();
        controller->State("idle").Loop();
        auto& a = body.AddComponent<Animator>();
        a.controller = controller;
        a.ikPass = true;
        // The three paths lead from the animator's object to the upper joint, the middle joint and
        // the end of the limb, in that order.
        a.limbs[int(AvatarIKGoal::LeftHand)] = {"Shoulder", "Shoulder/Elbow", "Shoulder/Elbow/Hand"};
        hands = &body.AddComponent<MoveKingKongHand>();
        grip = &GameObject::Create("LeftHandPos");
        grip->transform().localPosition = {-1.5f, 2.8f, 0.5f};
        hands->LeftHandPos = grip;
    }
    Frames(2);
    // The rest position is read before IsSetIK is raised; the last check compares the hand with it
    // once the target is let go.
    Vector3 rest = hand->position();
    hands->IsSetIK = true;
    Frames(1);
    ExpectNear(hand->position(), grip->transform().position(), 1e-3f);
    hands->IsSetIK = false;
    Frames(1);
    // One frame after the flag drops, the hand must be fully back in its rest pose, so a slow
    // blend out would fail here.
    ExpectNear(hand->position(), rest, 1e-3f);
}

TEST_F(StoryHelpers, TheBoxerAimsAtThePinAndSwitchesOffBackHome) {
    AimBoxing* boxer = nullptr;
    AimSolver* aim = nullptr;
    GameObject* pin = nullptr;
    {
        BuildScope scope;
        auto& g = GameObject::Create("Boxer");
        auto& head = GameObject::Create("Head", &g.transform());
        head.transform().localPosition = {0, 1.5f, 0};
        aim = &g.AddComponent<AimSolver>();
        aim->bone = &head;
        pin = &GameObject::Create("Pin");
        // The pin is level with the head. Seen from TargetPos it lies 3 to the side and 2 ahead,
        // so the head has to turn about 56 degrees; looking straight ahead would not pass.
        pin->transform().localPosition = {3, 1.5f, 3};
        boxer = &g.AddComponent<AimBoxing>();
        boxer->aim1 = aim;  // aim2 absent: skipped
        boxer->pin = pin;
        boxer->TargetPos = {0, 0, 1};
    }
    Frames(90);
    ExpectNear(boxer->transform().position(), {0, 0, 1}, 0.01f);
    EXPECT_LT(aim->AngleToTarget(), 0.5f);

    boxer->GoBack();
    // The way home gets the same 1.5 s. Home is the origin, because nothing moved the boxer before
    // its first frame.
    Frames(90);
    EXPECT_FALSE(boxer->enabled());
    EXPECT_FALSE(aim->enabled());
    ExpectNear(boxer->transform().position(), {0, 0, 0}, 0.011f);
}

// A character whose face is its -z walks a path face first.
TEST_F(StoryHelpers, APathFacesAlongTheObjectsFront) {
    Transform* walker = &GameObject::Create("Walker").transform();
    // The 180 turns the walker about, so that its -z leads along the path. With 0 the face below
    // would come out as (0, 0, -1). After 30 frames, 0.5 s of the 2 s, it is still on its way.
    Tween::Path(*walker, {{0, 0, 5}, {0, 0, 10}}, 2).SetLookAt(0.1f, true, 180);
    Frames(30);
    Vector3 face = walker->rotation() * Vector3{0, 0, -1};
    ExpectNear(face, {0, 0, 1}, 1e-3f);
}
