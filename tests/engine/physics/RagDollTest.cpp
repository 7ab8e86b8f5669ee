// The rag doll as a character's body shows it: limbs where the animation puts
// them at weight 0, a fall under gravity at weight 1 with the bones following,
// pinned limbs holding the pose, the may-get-up switch, and getting up where it fell.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RagDoll.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {
// A character over a floor, with two limbs tied to its bones. The ground box is 1 high and centred
// at y -0.5, so its top lies at y 0 and the character, starting at y 1, has a metre to fall.
class RagDolls : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Start({});
        auto& ground = GameObject::Create("Ground");
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<BoxCollider>().size = {40, 1, 40};
        character = &GameObject::Create("Character");
        character->transform().localPosition = {0, 1, 0};
        body = &GameObject::Create("Body", &character->transform());
        arm = &GameObject::Create("Arm", &body->transform());
        arm->transform().localPosition = {0.6f, 1.2f, 0};
        auto& puppet = GameObject::Create("Puppet", &character->transform());
        doll = &puppet.AddComponent<RagDoll>();
        doll->root = character;
        doll->layer = LayerMask::Define("Puppet");
        // AddLimb returns the new limb's index, which the hand names as its parent, so the pelvis
        // has to be added first. -1 stands for no parent.
        int pelvis = doll->AddLimb("Pelvis", body->transform(), LimbShape::Box({1, 1.2f, 0.8f}, {0, 0.6f, 0}), -1, 10);
        doll->AddLimb("Hand", arm->transform(), LimbShape::Capsule(0.12f, 0.6f, {0, -0.3f, 0}), pelvis, 1);
        behaviour = &puppet.AddComponent<RagDollBehaviour>();
    }
    void TearDown() override { Runtime::Shutdown(); }
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest whole step: 0.05 s is 3 steps even if the product comes
        // out just under 3.
        for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) Runtime::Get().Step(1.0 / 60);
    }
    // The limb's rigid body, not the bone it is tied to. Indices follow the AddLimb calls in
    // SetUp: 0 is the pelvis, 1 the hand.
    Rigidbody& Limb(int i) const { return *doll->limbs()[size_t(i)].body.get(); }

    GameObject* character = nullptr;
    GameObject* body = nullptr;
    GameObject* arm = nullptr;
    RagDoll* doll = nullptr;
    RagDollBehaviour* behaviour = nullptr;
};
}  // namespace

TEST_F(RagDolls, AtWeightZeroTheLimbsFollowTheAnimatedPoseWhereRaysFindThem) {
    Run(0.1);
    arm->transform().localPosition = {-2, 1.5f, 0};  // the animation swings the arm over
    Run(0.05);
    EXPECT_TRUE(Limb(1).isKinematic);
    EXPECT_LT(Vector3::Distance(Limb(1).transform().position(), arm->transform().position()), 1e-4f);
    RaycastHit hit;
    // The arm is now at y 1 + 1.5 = 2.5 and its capsule is offset 0.3 down, to 2.2, so a ray at
    // 2.3 meets it.
    Ray ray{{-2, 2.3f, -5}, {0, 0, 1}};
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100, LayerMask::GetMask("Puppet")));
    EXPECT_EQ(hit.name(), "Hand");
    EXPECT_EQ(arm->transform().localPosition, (Vector3{-2, 1.5f, 0}));  // the doll wrote nothing back
}

TEST_F(RagDolls, UnpinnedAtWeightOneTheBodyFallsAndTheBonesFollowTheLimbs) {
    behaviour->SetState(RagDollBehaviour::State::Unpinned);
    // Were it allowed up, the state could turn back to Pinned within the three seconds below.
    behaviour->canGetUp = false;
    Run(0.1);
    doll->SetMappingWeight(1);
    Run(3);
    EXPECT_LT(body->transform().position().y, 0.6f);  // it fell the metre to the ground
    EXPECT_LT(Vector3::Distance(body->transform().position(), Limb(0).transform().position()), 1e-3f);
    EXPECT_LT(Vector3::Distance(arm->transform().position(), Limb(1).transform().position()), 1e-3f);
    // The joint keeps the hand at the shoulder it hangs from.
    Vector3 shoulder = Limb(0).transform().TransformPoint({0.6f, 1.2f, 0});
    // A joint between two moving bodies gets 0.1 of slack, where a bone following its own limb
    // gets only 0.001.
    EXPECT_LT(Vector3::Distance(shoulder, Limb(1).transform().position()), 0.1f);
    EXPECT_EQ(behaviour->state, RagDollBehaviour::State::Unpinned);  // it may not get up
}

TEST_F(RagDolls, PinnedLimbsHoldTheAnimatedPoseAgainstGravity) {
    Run(0.1);
    doll->SetMappingWeight(1);
    Run(2);
    // The limb is simulated here, so staying near the start is the pinning's work and not that of
    // a kinematic body being placed.
    EXPECT_FALSE(Limb(0).isKinematic);
    EXPECT_LT(Vector3::Distance(body->transform().position(), {0, 1, 0}), 0.2f);
}

TEST_F(RagDolls, AnUnpinnedBodyGetsUpOnceStillOnlyWhenItMay) {
    for (bool may : {true, false}) {
        // Both rounds use the same doll, so the state is set again here: the first round ends
        // Pinned.
        behaviour->SetState(RagDollBehaviour::State::Unpinned);
        behaviour->canGetUp = may;
        doll->SetMappingWeight(1);
        Run(4);
        EXPECT_EQ(behaviour->state, may ? RagDollBehaviour::State::Pinned : RagDollBehaviour::State::Unpinned) << may;
        doll->SetMappingWeight(0);
        Run(0.5);
    }
}

TEST_F(RagDolls, BackAtWeightZeroTheCharacterStandsWhereItFell) {
    behaviour->SetState(RagDollBehaviour::State::Unpinned);
    behaviour->canGetUp = false;
    Run(0.1);
    doll->SetMappingWeight(1);
    Limb(0).SetVelocity({3, 0, 0});  // knocked sideways
    Run(2);
    // Read before the weight drops, because the limbs then return to the animated pose.
    float lying = Limb(0).transform().position().x;
    // Without a real shift sideways, the comparison with the character's position below would
    // prove nothing.
    ASSERT_GT(lying, 0.5f);
    doll->SetMappingWeight(0);
    Run(0.05);
    EXPECT_NEAR(character->transform().position().x, lying, 1e-3f);
    // The distance fallen sideways now belongs to the character, the doll's root, so the body's
    // own offset is zero again.
    EXPECT_EQ(body->transform().localPosition, Vector3{});  // the animated pose again
    EXPECT_EQ(body->transform().localRotation, Quaternion{});
    EXPECT_TRUE(Limb(0).isKinematic);
    EXPECT_LT(Vector3::Distance(Limb(1).transform().position(), arm->transform().position()), 1e-4f);
}

TEST_F(RagDolls, ALimbWithoutItsParentIsRefused) {
    Transform& bone = GameObject::Create("Tail", &body->transform()).transform();
    // Only limbs 0 and 1 exist, so parent 5 is refused with -1 and the list keeps its two entries.
    EXPECT_EQ(doll->AddLimb("Tail", bone, LimbShape::Sphere(0.2f), 5, 1), -1);
    EXPECT_EQ(doll->limbs().size(), 2u);
    EXPECT_EQ(doll->LimbIndex("Hand"), 1);
}
