// The town around the monster: walkers that meet it, wheels, the position copy
// and the crash sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/Collisions.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/LodSet.h"
#include "games/rampage/WheelRotation.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/rampage/RampageFixture.h"

using testing::Played;

namespace {

// A walker of the town (`car` or a person) at `from`, walking to `to` (at `speed`, or the town's).
GameObject& Walker(bool car, Vector3 from, Vector3 to, float speed = 0) {
    GameObject& target = GameObject::Create("WalkTo");
    target.transform().localPosition = to;
    BuildScope scope;
    GameObject& who = car ? Content::Car(nullptr, from, 0, 1) : Content::Person(nullptr, from, 1);
    Content::Walk(who, speed > 0 ? speed : car ? 6.f : 1.6f, {&target});
    return who;
}

float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }

}  // namespace

// A walker's body is moved by its agent, not by forces: unless it gives way, it
// shoves the monster (grown to level 2 and so an easy target) across the street.
TEST_F(Rampage, WalkersThatMeetTheMonsterGiveWayAndWalkOnOnceItHasGone) {
    growing->AddXp(10);
    game.RunSeconds(6);
    ASSERT_EQ(growing->CurrentLevel, 2);
    for (bool car : {true, false}) {
        SCOPED_TRACE(car ? "a car" : "a person");
        Vector3 at = monster->transform().position();
        // Its way goes through where the monster stands.
        GameObject& walker = Walker(car, at + Vector3{0, 0, -6}, at + Vector3{0, 0, 12});
        game.RunSeconds(car ? 4 : 8);
        EXPECT_LT(Flat(monster->transform().position(), at), 0.3f) << "the monster was pushed";
        EXPECT_LT(Flat(walker.transform().position(), at), 3.5f) << "it stopped where it met the monster";
        // The monster steps aside: the walker goes on to its target.
        monster->transform().SetPosition(at + Vector3{8, 0, 0});
        game.RunSeconds(car ? 4 : 12);
        EXPECT_LT(Flat(walker.transform().position(), at + Vector3{0, 0, 12}), 1.5f);
        Destroy(&walker);
        monster->transform().SetPosition(at);
        game.RunSeconds(0.5);
    }
}

TEST_F(Rampage, WheelsTurnAboutTheirAxleByMinusTheCarsHeading) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Car(nullptr, {6, 0, -18}, 0, 2);
    }
    GameObject& car = *made;
    std::vector<WheelRotation*> wheels = car.GetComponentsInChildren<WheelRotation>();
    ASSERT_EQ(wheels.size(), 4u);
    struct Row {
        float yaw;      // the car's turn
        float heading;  // as the wheel reads it, 0 to 360
    };
    for (const Row& row : {Row{0, 0}, Row{30, 30}, Row{200, 200}, Row{-30, 330}}) {
        SCOPED_TRACE("yaw " + std::to_string(row.yaw));
        car.transform().SetEulerAngles({0, row.yaw, 0});
        game.RunFrames(1);
        for (WheelRotation* w : wheels) {
            EXPECT_EQ(w->target, &car.transform());
            EXPECT_LT(Quaternion::Angle(w->transform().localRotation, Quaternion::Euler(0, 0, -row.heading)), 0.5f);
        }
    }
}

TEST_F(Rampage, LodSetCopiesTheShorterListOnceAndWarnsAboutWhatIsMissing) {
    auto parent = [](const char* name, int children, float x) {
        GameObject& p = GameObject::Create(name);
        for (int i = 0; i < children; ++i) {
            GameObject& c = GameObject::Create("Child", &p.transform());
            c.transform().localPosition = {x, 0, float(i)};
            c.transform().SetLocalEulerAngles({0, x * 10 + float(i), 0});
        }
        return &p.transform();
    };
    Log::Clear();
    auto& lod = GameObject::Create("Lod").AddComponent<LodSet>();
    lod.Parent = parent("Near", 3, 5);
    lod.Parent2 = parent("Far", 2, -5);
    game.RunFrames(1);
    EXPECT_TRUE(Log::Contains("LodSet: lists of different lengths"));
    ASSERT_EQ(lod.Props2.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_LT(Vector3::Distance(lod.Props2[i]->position(), lod.Props[i]->position()), 1e-4f);
        EXPECT_LT(Quaternion::Angle(lod.Props2[i]->rotation(), lod.Props[i]->rotation()), 0.01f);
    }
    // Once: later moves of the first set are not copied.
    lod.Props[0]->SetPosition({1, 2, 3});
    game.RunFrames(2);
    EXPECT_GT(Vector3::Distance(lod.Props2[0]->position(), {1, 2, 3}), 1);
    EXPECT_EQ(Log::Count("lists of different lengths"), 1);
    EXPECT_EQ(game.Field("//Lod", "LodSet.Props"), "3");
    EXPECT_EQ(game.Field("//Lod", "LodSet.Props2"), "2");
    EXPECT_EQ(game.Field("//Lod", "LodSet.Parent2"), "Far");

    // Without the second set it counts the first set's children every frame.
    auto& counting = GameObject::Create("Counting").AddComponent<LodSet>();
    counting.Parent = lod.Parent;
    game.RunFrames(3);
    EXPECT_EQ(Log::Count("Child Count == 3"), 3);
    // Without the first it warns once and copies nothing.
    auto& orphan = GameObject::Create("Orphan").AddComponent<LodSet>();
    orphan.Parent2 = lod.Parent2;
    game.RunFrames(3);
    EXPECT_EQ(Log::Count("LodSet: no Parent"), 1);
    EXPECT_TRUE(orphan.Props2.empty());
}

TEST_F(Rampage, ACarCrashesOnEachNewContactWhileItsSoundIsOn) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Car(nullptr, {0, 0, 3.6f}, 90, 3);  // parked across the monster's way
    }
    auto* crash = made->GetComponent<Collisions>();
    ASSERT_NE(crash, nullptr);
    game.RunFrames(2);
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        crash->crash->SetEnabled(on);
        int before = Played("Crash");
        EXPECT_TRUE(game.Do("stick 0 1"));
        game.RunSeconds(1);  // into the car, and pressing on against it
        EXPECT_TRUE(game.Do("stick 0 -1"));
        game.RunSeconds(0.6);
        EXPECT_TRUE(game.Do("stick 0 0"));
        EXPECT_LT(monster->transform().position().z, 2);
        EXPECT_EQ(Played("Crash") - before, on ? 1 : 0);
    }
}

TEST_F(Rampage, PeopleStandWalkOrRunAsFastAsTheyGo) {
    struct Row {
        float speed;  // 0: a person with nowhere to go
        const char* state;
        float leastSwing, mostSwing;  // of a leg over a second, in degrees
    };
    const Row rows[] = {{0, "Idle", 0, 0.01f}, {1.6f, "Walk", 40, 60}, {3.2f, "Run", 80, 105}};
    float x = -20;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        x += 10;
        GameObject& person = row.speed > 0 ? Walker(false, {x, 0, -20}, {x, 0, -60}, row.speed)
                                           : Content::Person(nullptr, {x, 0, -20}, 2);
        game.RunSeconds(1);
        auto* animator = person.GetComponent<Animator>();
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(row.state));
        Transform* leg = person.transform().Find("Body/LeftLeg");
        float least = 1000, most = -1000;
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames(1);
            float a = leg->localEulerAngles().x;
            if (a > 180) a -= 360;
            least = std::min(least, a);
            most = std::max(most, a);
        }
        EXPECT_GE(most - least, row.leastSwing);
        EXPECT_LE(most - least, row.mostSwing);
        Destroy(&person);
    }
}
