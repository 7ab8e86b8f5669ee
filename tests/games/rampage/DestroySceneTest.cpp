// The rampage town as a child plays it: growing by levels, what the monster's
// body and attacks can hurt at each level, cars that smoke, burn and explode,
// blasts, buildings that shake and sink, walkers, the ad step, pause and the way
// home with the coins in the balance.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/TouchControls.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/AreaDamage.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/DestructibleBuilding.h"
#include "games/rampage/Human.h"
#include "games/rampage/PlayerAttack.h"
#include "games/rampage/PlayerGrowing.h"
#include "games/rampage/PlayerMoveDestroy.h"
#include "games/rampage/Props.h"
#include "games/rampage/UIDestroyScene.h"
#include "games/rampage/Vehicle.h"
#include "games/rampage/VehicleDamageEffect.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/games/rampage/RampageFixture.h"

using namespace engine;
using namespace DestroySpace;
using testing::Played;

TEST_F(Rampage, ExperienceRaisesTheLevelDropsTheExcessAndGrowsTheMonsterThenTheCamera) {
    for (Props* p : GameObject::FindObjectsOfType<Props>()) Destroy(&p->gameObject());  // nothing to knock while it grows
    game.RunFrames(1);
    growing->AddXp(15);  // 10 needed at level 1
    EXPECT_EQ(growing->CurrentLevel, 2);
    EXPECT_EQ(growing->CurrentXp, 0);
    EXPECT_EQ(game.Text("//LevelText"), "2");
    // The table applies from level 2 on; level 1 kept the start values (jump 5).
    EXPECT_EQ(move->jumpVelocity, 15);
    EXPECT_EQ(move->velocityLimitMin, -1.5f);
    EXPECT_EQ(move->GroundedData.maxGroundedRadius, 0.6f);
    EXPECT_TRUE(growing->IsGrowing);
    auto* follow = game.Find("//FollowCamera")->GetComponent<VirtualCamera>();
    Vector3 before = follow->followOffset;
    game.RunSeconds(2);
    EXPECT_EQ(follow->followOffset, before);  // the camera waits for the growth
    EXPECT_GT(monster->transform().localScale.x, 1.5f);
    game.RunSeconds(4);
    EXPECT_FALSE(growing->IsGrowing);
    EXPECT_NEAR(monster->transform().localScale.x, 2, 0.011f);
    game.RunSeconds(8);
    EXPECT_FALSE(growing->IsMoveCamera);
    EXPECT_NEAR(follow->followOffset.z, -14, 0.11f);
    EXPECT_NEAR(follow->trackedObjectOffset.y, 3, 0.11f);

    EXPECT_EQ(growing->CurrentXp, 0);
    // The bar fills at 2 a second towards the experience.
    growing->AddXp(10);
    game.RunSeconds(1);
    EXPECT_NEAR(std::stof(game.Field("//ExpPro", "FilledImage.fillAmount")), 2.f / 20, 0.02f);
    game.RunSeconds(5);
    EXPECT_NEAR(std::stof(game.Field("//ExpPro", "FilledImage.fillAmount")), 10.f / 20, 0.01f);

    Level(10);
    int xp = growing->CurrentXp;
    growing->AddXp(5000);
    EXPECT_EQ(growing->CurrentLevel, 10);
    EXPECT_EQ(growing->CurrentXp, xp);  // the highest level takes no more
}

TEST_F(Rampage, BodyContactsHurtByLayerAndLevelAndLastingContactsWait) {
    struct Row {
        int level;
        bool propPushed;
        float carHealth;       // after one new contact
        float buildingHealth;  // a level-1 building of health 200
        float thingHealth;     // a street thing of health 200 on "Destructibles"
    };
    const Row rows[] = {{4, false, 100, 200, 200}, {5, true, 50, 200, 200}, {8, true, 20, 120, 120}};
    float x = -40;
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        Level(row.level);
        x += 40;  // each case on its own stretch of street
        GameObject* made[4];
        {
            BuildScope scope;
            made[0] = &Content::Prop(nullptr, {x - 6, 0, -18}, 5);
            made[1] = &Content::Car(nullptr, {x + 6, 0, -18}, 0, 1);
            made[2] = &Content::StreetThing(nullptr, {x - 14, 0, -30}, 3);
            // The same statue on a layer that body contacts leave alone.
            made[3] = &Content::StreetThing(nullptr, {x + 14, 0, -30}, 3);
            made[3]->layer = 0;
        }
        GameObject& prop = *made[0];
        GameObject& car = *made[1];
        auto& thing = *made[2]->GetComponent<Destructible>();
        auto& idle = *made[3]->GetComponent<Destructible>();
        thing.destructibleData.health = idle.destructibleData.health = 200;
        DestructibleBuilding& building = TestBuilding({x, 0, -40}, 1, 200);
        game.RunFrames(2);
        int coins = Coins();
        Touch(prop, 1);
        Touch(car, 1);
        Touch(building.gameObject(), 1);
        Touch(thing.gameObject(), 1);
        Touch(idle.gameObject(), 1);
        game.RunFrames(3);
        EXPECT_EQ(Coins(), coins + 5);  // the prop pays whatever the level
        EXPECT_EQ(prop.GetComponent<Rigidbody>()->velocity().magnitude() > 0.5f, row.propPushed);
        EXPECT_FLOAT_EQ(car.GetComponent<Vehicle>()->health, row.carHealth);
        EXPECT_FLOAT_EQ(building.destructibleData.health, row.buildingHealth);
        EXPECT_FLOAT_EQ(thing.destructibleData.health, row.thingHealth);
        EXPECT_FLOAT_EQ(idle.destructibleData.health, 200);

        // Lasting contacts: props wait 0.5 s, cars and buildings 1 s; a plain destructible does not wait.
        int knocks = Played("PropHit");
        Touch(prop, 2);
        Touch(car, 2);
        Touch(building.gameObject(), 2);
        Touch(thing.gameObject(), 2);
        Touch(idle.gameObject(), 2);
        EXPECT_EQ(Played("PropHit"), knocks);
        EXPECT_FLOAT_EQ(car.GetComponent<Vehicle>()->health, row.carHealth);
        EXPECT_FLOAT_EQ(building.destructibleData.health, row.buildingHealth);
        const float thingAfter = row.level >= 8 ? row.thingHealth - 80 : 200;
        EXPECT_FLOAT_EQ(thing.destructibleData.health, thingAfter);
        game.RunSeconds(0.6);
        Touch(prop, 2);
        Touch(car, 2);
        Touch(building.gameObject(), 2);
        game.RunFrames(1);
        EXPECT_EQ(Played("PropHit"), knocks + 1);
        EXPECT_FLOAT_EQ(car.GetComponent<Vehicle>()->health, row.carHealth);
        EXPECT_FLOAT_EQ(building.destructibleData.health, row.buildingHealth);
        game.RunSeconds(0.5);
        Touch(car, 2);
        Touch(building.gameObject(), 2);
        Touch(idle.gameObject(), 2);
        if (row.level >= 5) {
            EXPECT_LT(car.GetComponent<Vehicle>()->health, row.carHealth);
        }
        EXPECT_FLOAT_EQ(building.destructibleData.health, row.level >= 8 ? row.buildingHealth - 80 : 200);
        EXPECT_FLOAT_EQ(idle.destructibleData.health, 200);
        for (GameObject* g : made) Destroy(g);
        Destroy(&building.gameObject());
        game.RunSeconds(0.5);
    }
}

TEST_F(Rampage, ACarKnockedButNotWreckedLandsBackOnTheStreet) {
    Level(5);
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Car(nullptr, {6, 0, -18}, 0, 1);
    }
    game.RunFrames(2);
    Touch(*made, 1);
    game.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(made->GetComponent<Vehicle>()->health, 50);
    EXPECT_GT(made->transform().position().y, 2);  // thrown up
    game.RunSeconds(4);
    EXPECT_LT(made->transform().position().y, 1.5f);
}

TEST_F(Rampage, ACarSmokesBurnsOnceAndDiesByFireThenExplodes) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Car(nullptr, {6, 0, -8}, 0, 0);
    }
    GameObject& car = *made;
    game.RunFrames(2);
    auto& v = *car.GetComponent<Vehicle>();
    auto& effect = *car.GetComponent<VehicleDamageEffect>();
    ProjectileData hit;
    hit.damage = 70;
    v.Damage(hit);
    EXPECT_FLOAT_EQ(v.health, 30);
    EXPECT_TRUE(bool(effect.smoke));
    EXPECT_FALSE(effect.onFire);
    hit.damage = 15;
    v.Damage(hit);
    game.RunFrames(3);
    EXPECT_TRUE(effect.onFire);
    Transform* holder = car.transform().Find("TaxiSmoke");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 2);  // smoke and one fire, not one a frame
    int coins = Coins();
    game.RunSeconds(14.5);
    EXPECT_FALSE(v.destroyed);
    EXPECT_EQ(holder->childCount(), 2);
    game.RunSeconds(1);
    EXPECT_TRUE(v.destroyed);
    EXPECT_GE(Coins(), coins + 20);  // its reward (and the props its blast knocked)
    EXPECT_EQ(Played("Boom"), 1);
}

TEST_F(Rampage, ABlastShrinksItsDamageAndGrowsItsRadiusHittingEachThingOnce) {
    GameObject& person = Content::Person(nullptr, {-40, 0, -40}, 0);
    GameObject& sturdy = Content::Person(nullptr, {-41, 0, -38.5f}, 1);  // with 200 health: reads what a blast takes
    GameObject& car = Content::Car(nullptr, {-36, 0, -40}, 0, 2);
    GameObject& far = Content::Car(nullptr, {-40, 0, -52}, 0, 3);  // its end 10 away: reached late, with little damage
    game.RunFrames(2);
    sturdy.GetComponent<Human>()->health = 200;
    GameObject* blast = AreaDamageManager::AddAreaDamage("Small", {-40, 0.5f, -40});
    auto* a = blast->GetComponent<AreaDamage>();
    const Weak<GameObject> alive(blast);  // held from the start: the blast removes itself
    game.RunFrames(1);
    EXPECT_TRUE(person.GetComponent<Human>() == nullptr || person.GetComponent<Human>()->playerDead);
    EXPECT_FLOAT_EQ(sturdy.GetComponent<Human>()->health, 90);  // 110 for a person, not the blast's 10
    EXPECT_FLOAT_EQ(car.GetComponent<Vehicle>()->health, 90);   // the blast's damage at its start
    // Over its 0.3 s (18 frames) the radius runs evenly from 3 to 15 and the damage from 10 to 0.
    int frames = 1;
    while (alive && frames < 40) {
        SCOPED_TRACE("frame " + std::to_string(frames));
        float done = std::min(float(frames) / 18, 1.f);
        EXPECT_NEAR(a->data.radius, 3 + 12 * done, 1e-3f);
        EXPECT_NEAR(a->data.damage, 10 * (1 - done), 1e-3f);
        EXPECT_NEAR(a->data.lifePercentage, 1 - done, 1e-4f);
        game.RunFrames(1);
        ++frames;
    }
    EXPECT_GE(frames, 18);
    EXPECT_LE(frames, 19);
    EXPECT_EQ(game.Find("//AreaDamage1"), nullptr);  // gone after 0.3 s
    EXPECT_FLOAT_EQ(car.GetComponent<Vehicle>()->health, 90);  // once per blast
    EXPECT_FLOAT_EQ(sturdy.GetComponent<Human>()->health, 90);
    // The far car was first within reach in frame 12 (radius 3 + 12 x 11/18 = 10.33),
    // when the damage had fallen to 10 x 7/18.
    EXPECT_NEAR(far.GetComponent<Vehicle>()->health, 100 - 10.f * 7 / 18, 1e-3f);
}

TEST_F(Rampage, AttackLinesReachByLevelAndTheNearestThingOnTheFirstLineIsHit) {
    struct Row {
        int level;
        float z;      // the person's centre ahead of the monster
        bool reached;
    };
    // Lines start 0.55 ahead; a person is 0.3 thick: reach 3 + 1.5 (L - 1).
    const Row rows[] = {{1, 3.75f, true}, {1, 3.95f, false}, {3, 6.75f, true}, {3, 6.95f, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.level) + " at " + std::to_string(row.z));
        Level(row.level);
        GameObject& person = Content::Person(nullptr, {0, 0, row.z}, 1);
        game.RunFrames(1);
        attack->AttackCall(1);
        auto* h = person.GetComponent<Human>();
        ASSERT_NE(h, nullptr);
        EXPECT_FLOAT_EQ(h->health, row.reached ? 100 - 10.f * float(row.level) : 100);
        Destroy(&person);
        game.RunFrames(1);
    }
    Level(1);
    GameObject& near = Content::Person(nullptr, {0, 0, 2}, 2);
    GameObject& behind = Content::Person(nullptr, {0, 0, 3}, 3);
    game.RunFrames(1);
    attack->AttackCall(1);
    EXPECT_FLOAT_EQ(near.GetComponent<Human>()->health, 90);
    EXPECT_FLOAT_EQ(behind.GetComponent<Human>()->health, 100);

    // The stomp: lines straight down of 0.5 L.
    EXPECT_FLOAT_EQ(PlayerAttack::StompLength(4), 2);
    EXPECT_FLOAT_EQ(PlayerAttack::SwipeLength(10), 16.5f);
}

// The lines are tried in turn and the first that meets anything gives the hit:
// a low line's far hit wins over a nearer thing only a higher line reaches, and a
// stomp line that meets the ground first ends the stomp with no hit at all.
TEST_F(Rampage, TheFirstLineThatMeetsAnythingGivesTheHitOfASwipeOrAStomp) {
    // The swipe at level 1: the first line (0.25 up) reaches a person 3.5 ahead; a
    // person 2 ahead but floating 1 up is met only from the fourth line (1.15 up).
    for (bool low : {false, true}) {
        SCOPED_TRACE(low ? "with a person on the first line" : "alone");
        GameObject& high = Content::Person(nullptr, {0, 1, 2}, 1);
        GameObject* far = low ? &Content::Person(nullptr, {0, 0, 3.5f}, 2) : nullptr;
        game.RunFrames(1);
        attack->AttackCall(1);
        EXPECT_FLOAT_EQ(high.GetComponent<Human>()->health, low ? 100 : 90);
        if (far) {
            EXPECT_FLOAT_EQ(far->GetComponent<Human>()->health, 90);
            Destroy(far);
        }
        Destroy(&high);
        game.RunFrames(1);
    }

    // The stomp, from 2 up (as in a jump): lines of 0.5 x level straight down from
    // AttackDown1_1, then AttackDown2_1, ... onto a person (1.6 tall) under one of them.
    struct Row {
        int level;
        int under;        // the stomp point the person stands under: 0 AttackDown1_1, 1 AttackDown2_1
        float health;     // the person's afterwards
        const char* met;  // what the winning line met ("": none met anything)
    };
    const Row rows[] = {
        {1, 0, 100, ""},  // the lines stop 0.35 over its head
        {2, 0, 80, "Person"},
        {2, 1, 80, "Person"},    // the first line meets nothing (it stops 1.45 up): the second hits
        {6, 0, 40, "Person"},
        {6, 1, 100, "Ground"},   // the first line reaches the ground first: no hit
    };
    const Vector3 stood = monster->transform().position();
    for (const Row& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level) + " under point " + std::to_string(row.under));
        Level(row.level);
        monster->transform().SetPosition(stood + Vector3{0, 2, 0});
        Vector3 point = attack->AttackDownPoints[size_t(row.under)]->position();
        GameObject& person = Content::Person(nullptr, {point.x, 0, point.z}, 3);
        game.RunFrames(1);
        monster->transform().SetPosition(stood + Vector3{0, 2, 0});
        attack->lastHit.clear();
        attack->AttackCall(2);
        EXPECT_FLOAT_EQ(person.GetComponent<Human>()->health, row.health);
        EXPECT_EQ(attack->lastHit, row.met);
        Destroy(&person);
        monster->transform().SetPosition(stood);
        game.RunFrames(1);
    }
}

TEST_F(Rampage, JumpWinsOverSwipeButNotOverStompAndADoubleJumpNeedsTheAir) {
    ASSERT_TRUE(TouchControls::enabled());
    TouchControlsFeed::Button(1, true);
    TouchControlsFeed::Button(2, true);
    TouchControlsFeed::Button(3, true);
    game.RunFrames(1);
    TouchControlsFeed::Button(1, false);
    TouchControlsFeed::Button(2, false);
    TouchControlsFeed::Button(3, false);
    EXPECT_EQ(move->JumpCount, 1);
    EXPECT_EQ(Played("MonsterSwipe"), 0);
    EXPECT_EQ(Played("Stomp"), 1);
    game.RunFrames(1);
    // Still over the ground within 0.2 s of the take-off: no double jump.
    EXPECT_TRUE(game.Do("button 1")) << game.lastError();
    EXPECT_EQ(move->JumpCount, 1);
    game.RunSeconds(0.3);
    EXPECT_FALSE(move->GroundedData.currentlyCollision);
    EXPECT_TRUE(game.Do("button 1")) << game.lastError();
    EXPECT_EQ(move->JumpCount, 2);
    EXPECT_FLOAT_EQ(move->jumpDecrease, 4.5f);
    game.RunSeconds(4);
    EXPECT_EQ(move->JumpCount, 0);  // landed
    EXPECT_TRUE(move->GroundedData.currentlyCollision);
}

TEST_F(Rampage, TheStickTurnsTwoDegreesAFrameAndWalksAlongTheFacing) {
    float yaw = monster->transform().eulerAngles().y;
    EXPECT_TRUE(game.Do("stick 1 0")) << game.lastError();
    game.RunFrames(29);
    EXPECT_TRUE(game.Do("stick 0 0"));
    float turned = Mathf::DeltaAngle(yaw, monster->transform().eulerAngles().y);
    EXPECT_NEAR(turned, 60, 2.5f);  // 2 a frame (30 frames with the stick held)
    Vector3 at = monster->transform().position();
    EXPECT_NEAR(at.x, 0, 0.3f);     // on the spot
    EXPECT_NEAR(at.z, 0, 0.3f);

    // Jumping against a wall keeps only the vertical speed.
    move->IsJump = true;
    move->IsForwardCollision = true;
    move->velocityCurrent = 4;
    move->Move(0, 1);
    EXPECT_EQ(move->MoveVec, (Vector3{0, 4, 0}));
    move->IsForwardCollision = false;
    move->Move(0, 1);
    EXPECT_NEAR(Vector3(move->MoveVec.x, 0, move->MoveVec.z).magnitude(), 10, 1e-3f);
    move->IsJump = false;

    // The probe's ring is 0.0075 inside its radius.
    move->CheckGround();
    EXPECT_FLOAT_EQ(move->GroundedData.maxGroundedRadius2, 0.3f - 0.0075f);
    EXPECT_EQ(move->GroundedData.maxGroundedDistanceDown, (Vector3{0, -0.2f, 0}));
}

// The walk's foot curves weight each foot's turn to the ground: the planted foot
// fully, the swinging one not at all; standing, both.
TEST_F(Rampage, TheFootCurvesOfTheWalkWeightTheFeetInTheIKPass) {
    auto* animator = monster->GetComponent<Animator>();
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(animator->GetFloat("LeftFootCurve"), 1);
    EXPECT_FLOAT_EQ(animator->GetFloat("RightFootCurve"), 1);
    EXPECT_TRUE(game.Do("stick 0 1"));
    game.RunSeconds(0.3);
    bool leftUp = false, rightUp = false;
    for (int frame = 0; frame < 60; ++frame) {  // more than a whole step cycle
        game.RunFrames(1);
        ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
        float left = animator->GetFloat("LeftFootCurve"), right = animator->GetFloat("RightFootCurve");
        EXPECT_NEAR(left + right, 1, 1e-4f);  // one foot stands while the other swings
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftFoot), left);
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), right);
        leftUp |= left == 0;
        rightUp |= right == 0;
    }
    EXPECT_TRUE(leftUp);
    EXPECT_TRUE(rightUp);
    EXPECT_TRUE(game.Do("stick 0 0"));
}

TEST_F(Rampage, BuildingsCompareLevelsShakeSinkInDustAndPay) {
    DestructibleBuilding& tall = TestBuilding({0, 0, 3.4f}, 5, 100);
    game.RunFrames(1);
    Level(4);
    int thuds = Played("Thud");
    attack->AttackCall(1);
    game.RunFrames(1);
    EXPECT_EQ(Played("Thud"), thuds + 1);  // sound only
    EXPECT_FLOAT_EQ(tall.destructibleData.health, 100);
    EXPECT_EQ(tall.state, DestructibleBuilding::State::INACTIVE);
    Level(5);
    game.RunSeconds(1.1);
    attack->AttackCall(1);
    EXPECT_FLOAT_EQ(tall.destructibleData.health, 50);
    EXPECT_EQ(tall.state, DestructibleBuilding::State::HIT_SHAKE);
    game.RunSeconds(0.5);
    EXPECT_EQ(tall.state, DestructibleBuilding::State::INACTIVE);

    // The killing hit sinks at once: no shake; height 10 takes 2.5 s at 4 a second.
    int coins = Coins();
    int booms = Played("SmallBoom");
    game.RunSeconds(1.1);
    attack->AttackCall(1);
    EXPECT_EQ(tall.state, DestructibleBuilding::State::HIT_DESTROY);
    Weak<GameObject> gone(&tall.gameObject());
    int frames = 0;
    while (gone && frames < 400) {
        game.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 152, 3);
    EXPECT_NEAR(Played("SmallBoom") - booms, frames / 5, 1);
    EXPECT_EQ(Coins(), coins + 30);
}

TEST_F(Rampage, AnEmptyBurstRangeAndABuildingWithoutAMeshDoNotFail) {
    GameObject& bare = GameObject::Create("BareBuilding");
    bare.transform().localPosition = {0, 0, -20};
    bare.AddComponent<BoxCollider>();
    auto& d = bare.AddComponent<DestructibleBuilding>();
    d.destructibleData.level = 1;
    d.destructibleData.health = 10;
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(d.height, 0);
    int coins = Coins();
    ProjectileData hit;
    hit.damage = 20;
    hit.level = 1;
    d.Damage(hit);
    game.RunFrames(4);
    EXPECT_EQ(game.Find("//BareBuilding"), nullptr);  // killed at once
    EXPECT_EQ(Coins(), coins + 10);
}

// A burst's height is a whole number of units from its depth to its height above
// the foot; where that range is empty (a shed under 1 unit tall, a building deep in
// a pit, whose depth counts from the ground's level) every burst stands at its lower end.
TEST_F(Rampage, BurstsOfAnEmptyHeightRangeStandAtItsLowerEnd) {
    struct Row {
        const char* what;
        Vector3 foot;
        float height;
        float lowest, highest;  // the bursts' heights above the foot
    };
    const Row rows[] = {
        {"a shed 0.6 tall", {20, 0, -20}, 0.6f, 0, 0},
        // Its middle stands 18 below the ground: the depth reads |-18 - |y|| = 36 and more.
        {"a building in a pit", {-20, -20, -20}, 4, 36, 40},
    };
    std::map<GameObject*, Vector3> seen;  // each burst where it went off
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        DestructibleBuilding& b = TestBuilding(row.foot, 1, 10, row.height);
        game.RunFrames(1);
        ProjectileData hit;
        hit.damage = 10;
        b.Damage(hit);
        const Weak<GameObject> standing(&b.gameObject());
        int bursts = 0;
        for (int frame = 0; frame < 120 && standing; ++frame) {
            game.RunFrames(1);
            for (ParticleSystem* p : GameObject::FindObjectsOfType<ParticleSystem>()) {
                GameObject& g = p->gameObject();
                if (g.name != "ExplosionSmall" || !g.activeInHierarchy()) continue;
                Vector3 at = g.transform().position();
                auto old = seen.find(&g);
                if (old != seen.end() && old->second == at) continue;
                seen[&g] = at;
                ++bursts;
                float up = at.y - row.foot.y;
                EXPECT_NEAR(up, std::round(up), 1e-3f);  // a whole number
                EXPECT_GE(up, row.lowest - 1e-3f);
                EXPECT_LE(up, row.highest + 1e-3f);
            }
        }
        EXPECT_FALSE(standing);
        EXPECT_GE(bursts, 1);
    }
}

TEST_F(Rampage, AWalkerWithTwoTargetsWalksToTheFirst) {
    GameObject& a = GameObject::Create("TargetA");
    a.transform().localPosition = {-6, 0, -8};
    GameObject& b = GameObject::Create("TargetB");
    b.transform().localPosition = {6, 0, -8};
    BuildScope* scope = new BuildScope;
    GameObject& person = Content::Person(nullptr, {0, 0, -8}, 4);
    person.AddComponent<NavMeshAgent>().speed = 2;
    auto& walk = person.AddComponent<NavigateToTarget>();
    walk.targets = {&a, &b};
    delete scope;
    game.RunSeconds(8);
    EXPECT_NEAR(person.transform().position().x, -6, 0.6f);
    EXPECT_NEAR(person.transform().position().z, -8, 0.6f);
}

TEST_F(Rampage, PauseStopsTimeAndTheControlsAndTheBackKeyResumes) {
    EXPECT_TRUE(game.Active("//CommonPanel"));  // no ad service: controls at once
    EXPECT_TRUE(TouchControls::enabled());
    game.Click("//PauseGame");
    EXPECT_TRUE(game.Active("//PausePanel"));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(TouchControls::enabled());
    game.Back();
    EXPECT_FALSE(game.Active("//PausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(TouchControls::enabled());
    game.Back();
    EXPECT_TRUE(game.Active("//PausePanel"));
    game.Click("//PauseExit");
    EXPECT_EQ(Time::timeScale(), 1);  // before the home scene loads
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_FALSE(TouchControls::enabled());
}

namespace {

// An ad service in the home scene, with a provider the test scripts.
std::shared_ptr<testing::ScriptedAdProvider> AdService() {
    auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    service.SetProvider(provider);
    return provider;
}

}  // namespace

TEST(RampageAds, TheSecondStartShowsAnInterstitialBeforeTheControls) {
    auto game = testing::Game::Start("GameScene");
    auto provider = AdService();
    provider->SetReady(AdType::Interstitial, true);
    game.RunFrames(1);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        SceneManager::LoadScene("DestroyScene");
        game.RunFrames(2);
        ASSERT_EQ(game.SceneName(), "DestroyScene");
        bool ad = start == 2;
        EXPECT_EQ(provider->ShowCount(AdType::Interstitial), ad ? 1 : 0);
        EXPECT_EQ(game.Active("//CommonPanel"), !ad);
        EXPECT_EQ(TouchControls::enabled(), !ad);
        if (ad) {
            provider->CloseInterstitial();
            game.RunFrames(1);
            EXPECT_TRUE(game.Active("//CommonPanel"));
            EXPECT_TRUE(TouchControls::enabled());
        }
        SceneManager::LoadScene("GameScene");
        game.RunFrames(2);
    }
}

// The ad service with its null provider has no ad ready: the controls come on in
// the town's very first frame, at the first start and at one due an ad.
TEST(RampageAds, WithTheNullProviderTheControlsShowInTheVeryFirstFrame) {
    auto game = testing::Game::Start("GameScene");
    GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    game.RunFrames(1);
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        SceneManager::LoadScene("DestroyScene");
        game.RunFrames(1);  // the town is built at the end of this frame
        ASSERT_EQ(game.SceneName(), "DestroyScene");
        EXPECT_FALSE(TouchControls::enabled());
        game.RunFrames(1);
        EXPECT_TRUE(game.Active("//CommonPanel"));
        EXPECT_TRUE(TouchControls::enabled());
        EXPECT_EQ(game.Field("//Canvas", "UIDestroyScene.state"), "Playing");
        SceneManager::LoadScene("GameScene");
        game.RunFrames(2);
    }
}

// With no interstitial ready, the due ad is a video; its result, whatever it is,
// brings the controls, and nothing is paid for watching.
TEST(RampageAds, AVideoInTheInterstitialsPlaceShowsTheControlsWhateverItsResult) {
    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
        SCOPED_TRACE("result " + std::to_string(int(result)));
        auto game = testing::Game::Start("GameScene");
        auto provider = AdService();
        provider->SetReady(AdType::Video, true);
        provider->answerAtOnce = false;
        game.RunFrames(1);
        int coins = PlayerPrefsKey::GetGameCoins();
        for (int start = 1; start <= 2; ++start) {
            SceneManager::LoadScene("DestroyScene");
            game.RunFrames(2);
            ASSERT_EQ(game.SceneName(), "DestroyScene");
            if (start == 1) {
                EXPECT_TRUE(game.Active("//CommonPanel"));  // the first start shows no ad
                SceneManager::LoadScene("GameScene");
                game.RunFrames(2);
            }
        }
        EXPECT_EQ(provider->ShowCount(AdType::Video), 1);
        EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 0);
        EXPECT_FALSE(game.Active("//CommonPanel"));
        EXPECT_FALSE(TouchControls::enabled());
        game.RunSeconds(2);
        EXPECT_FALSE(game.Active("//CommonPanel"));  // waits for the video's answer
        provider->FinishPending(result);
        game.RunFrames(1);
        EXPECT_TRUE(game.Active("//CommonPanel"));
        EXPECT_TRUE(TouchControls::enabled());
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins);
    }
}

TEST(RampageFromHome, TheRampageButtonLeadsThroughTheTipsIntoTheTownAndTheCoinsComeHome) {
    testing::Game::Options o;
    o.scene = "GameScene";
    o.clock = "2026-12-24T10:00:00";
    auto game = testing::Game::Start(o);
    game.RunSeconds(0.6);
    int start = PlayerPrefsKey::GetGameCoins();
    game.Click("//ChangeScene_DestroyScene");
    game.RunFrames(1);
    EXPECT_EQ(game.SceneName(), "LoadingTips");
    game.RunSeconds(1);
    ASSERT_EQ(game.SceneName(), "DestroyScene");
    // Forwards by the stick into the props ahead, a jump by Space, a swipe by E.
    EXPECT_TRUE(game.Do("stick 0 1")) << game.lastError();
    game.RunSeconds(1.5);
    EXPECT_TRUE(game.Do("stick 0 0"));
    EXPECT_TRUE(game.Do("key down space"));
    EXPECT_TRUE(game.Do("key up space"));
    EXPECT_GE(Played("MonsterJump"), 1);
    game.RunSeconds(1.5);
    EXPECT_TRUE(game.Do("key down e"));
    EXPECT_TRUE(game.Do("key up e"));
    EXPECT_GE(Played("MonsterSwipe"), 1);
    game.RunSeconds(1);
    // A stomp by Q.
    EXPECT_TRUE(game.Do("key down q"));
    EXPECT_TRUE(game.Do("key up q"));
    EXPECT_EQ(Played("Stomp"), 1);
    EXPECT_GE(Played("Step") + Played("Step2"), 1);
    int earned = PlayerPrefsKey::GetGameCoins() - start;
    EXPECT_GE(earned, 10);
    // The experience of the coins grew the gorilla.
    GameObject* gorilla = game.Find("//Monster");
    ASSERT_NE(gorilla, nullptr);
    EXPECT_GE(gorilla->GetComponent<PlayerGrowing>()->CurrentLevel, 2);
    game.RunSeconds(2);
    EXPECT_GT(gorilla->transform().localScale.x, 1.5f);
    EXPECT_EQ(game.Text("//LevelText"), std::to_string(gorilla->GetComponent<PlayerGrowing>()->CurrentLevel));
    EXPECT_EQ(game.Text("//CoinText"), std::to_string(start + earned));
    game.Click("//PauseGame");
    game.Click("//PauseExit");
    game.RunFrames(2);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), start + earned);  // credited once
}
