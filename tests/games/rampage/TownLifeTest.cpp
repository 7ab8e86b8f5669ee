// The town around the monster: walkers that meet it, wheels, the position copy
// and the crash sound.
#include <gtest/gtest.h>

#include <string>

#include "engine/nav/NavMeshAgent.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/DestroyContent.h"
#include "tests/games/rampage/RampageFixture.h"

namespace {

// A walker of the town (`car` or a person) at `from`, walking to `to`.
GameObject& Walker(bool car, Vector3 from, Vector3 to) {
    GameObject& target = GameObject::Create("WalkTo");
    target.transform().localPosition = to;
    BuildScope scope;
    GameObject& who = car ? Content::Car(nullptr, from, 0, 1) : Content::Person(nullptr, from, 1);
    Content::Walk(who, car ? 6.f : 1.6f, {&target});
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
