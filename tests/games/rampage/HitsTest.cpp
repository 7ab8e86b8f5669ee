// Hits on the town's props and people, and what happens when a piece of the
// scene a hit needs is missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UI.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/FireHydrant.h"
#include "games/rampage/MissionManager.h"
#include "games/rampage/VehicleDamageEffect.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/rampage/RampageFixture.h"

using testing::Played;

namespace {

// The water fountains standing in the scene.
std::vector<GameObject*> Fountains() {
    std::vector<GameObject*> found;
    for (ParticleSystem* p : GameObject::FindObjectsOfType<ParticleSystem>())
        if (p->gameObject().name.rfind("Water", 0) == 0 && p->gameObject().activeInHierarchy()) found.push_back(&p->gameObject());
    return found;
}

}  // namespace

TEST_F(Rampage, AHydrantKnockedAUnitAwayMakesAFountainWhereItStoodAndTakesNoMoreHits) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Prop(nullptr, {0, 0, 2.2f}, 3);
    }
    auto* hydrant = made->GetComponent<FireHydrant>();
    ASSERT_NE(hydrant, nullptr);
    game.RunFrames(2);
    const Vector3 stood = made->transform().position();
    const size_t before = Fountains().size();
    int coins = Coins();
    // Knocks in place (hits that do not move it) pay once and make no fountain.
    Level(4);
    Touch(*made, 1);
    game.RunSeconds(0.6);
    Touch(*made, 1);
    game.RunFrames(2);
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_FALSE(hydrant->fountainSpawned);
    EXPECT_EQ(Fountains().size(), before);

    // Walked into, it is knocked over and away.
    EXPECT_TRUE(game.Do("stick 0 1"));
    game.RunSeconds(1.2);
    EXPECT_TRUE(game.Do("stick 0 0"));
    game.RunSeconds(1);
    EXPECT_GE(Vector3::Distance(made->transform().position(), stood), 1);
    EXPECT_TRUE(hydrant->fountainSpawned);
    std::vector<GameObject*> fountains = Fountains();
    ASSERT_EQ(fountains.size(), before + 1);
    GameObject* water = nullptr;
    for (GameObject* f : fountains)
        if (Vector3::Distance(f->transform().position(), {stood.x, 0.193f, stood.z}) < 1e-3f) water = f;
    EXPECT_NE(water, nullptr) << "at its old place, 0.193 up";
    EXPECT_GE(Played("Splash"), 1);
    // From now on hits do nothing: no knock, no reward.
    int knocks = Played("PropHit");
    coins = Coins();
    game.RunSeconds(0.6);
    Touch(*made, 1);
    game.RunFrames(2);
    EXPECT_EQ(Played("PropHit"), knocks);
    EXPECT_EQ(Coins(), coins);
}

TEST_F(Rampage, APersonIsThrownOnlyByAHitOfStrengthTimesLifeOfOneOrMore) {
    struct Row {
        float strength, life;
        bool thrown;
    };
    const Row rows[] = {{2, 0.4f, false}, {2, 0.5f, true}, {10, 0.05f, false}, {5, 1, true}};
    float x = -6;
    for (const Row& row : rows) {
        SCOPED_TRACE("strength " + std::to_string(row.strength) + " x life " + std::to_string(row.life));
        GameObject& person = Content::Person(nullptr, {x += 3, 0, -10}, 1);
        Weak<GameObject> alive(&person);
        game.RunFrames(1);
        auto* human = person.GetComponent<Human>();
        ProjectileData hit;
        hit.damage = 200;
        hit.strength = row.strength;
        hit.lifePercentage = row.life;
        hit.direction = {0, 0, -1};
        EXPECT_TRUE(human->Damage(hit));
        game.RunFrames(1);
        EXPECT_EQ(person.GetComponent<Human>(), nullptr);  // the behaviour goes with the life
        auto* body = person.GetComponent<Rigidbody>();
        EXPECT_EQ(!body->isKinematic, row.thrown);
        auto* animator = person.GetComponent<Animator>();
        EXPECT_EQ(animator == nullptr, row.thrown);
        game.RunSeconds(0.5);
        if (!row.thrown) {
            EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Down"));  // knocked down
        }
        if (row.thrown) {
            EXPECT_GT(person.transform().position().y, 0.5f);
            // It flies with its arms flung up.
            Transform* arm = person.transform().Find("Body/LeftArm");
            EXPECT_GT(Quaternion::Angle(arm->localRotation, Quaternion{}), 120);
        }
        else {
            EXPECT_NEAR(person.transform().position().y, 0, 1e-3f);
        }
        game.RunSeconds(4.1);
        EXPECT_FALSE(alive) << "cleared away 4.5 s after";
    }
}

TEST_F(Rampage, ACarWithoutItsSmokeHolderIsHurtAndWreckedWithoutSmokeOrFire) {
    Log::Clear();
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Car(nullptr, {6, 0, -12}, 0, 4);
        Destroy(&made->transform().Find("MiniSmoke")->gameObject());
    }
    game.RunFrames(2);
    EXPECT_TRUE(Log::Contains("no \"MiniSmoke\" child"));
    auto& car = *made->GetComponent<Vehicle>();
    auto& effect = *made->GetComponent<VehicleDamageEffect>();
    int coins = Coins();
    ProjectileData hit;
    hit.damage = 85;
    car.Damage(hit);
    game.RunFrames(2);
    EXPECT_TRUE(car.damageEffect);
    EXPECT_TRUE(effect.onFire);  // burning all the same: 1 a second
    EXPECT_FALSE(bool(effect.smoke));
    EXPECT_FALSE(bool(effect.fire));
    game.RunSeconds(15.5);
    EXPECT_TRUE(car.destroyed);
    EXPECT_GE(Coins(), coins + 20);
}

// A knocked prop's reward pops up on the interface layer below the middle of the
// screen, "x 5", for 1.2 s.
TEST_F(Rampage, ARewardPopsUpOnTheCanvasAtItsPlaceAndGoesAfterItsTime) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::Prop(nullptr, {0, 0, 2.2f}, 4);  // a mailbox
    }
    game.RunFrames(2);
    ASSERT_FALSE(game.Active("//AddCoin"));
    Touch(*made, 1);
    ASSERT_TRUE(game.Active("//AddCoin"));
    GameObject* popup = game.Find("//AddCoin");
    EXPECT_EQ(popup->transform().parent(), &game.Find("//Canvas")->transform());
    EXPECT_EQ(popup->transform().localScale, (Vector3{1, 1, 1}));
    auto* w = popup->GetComponent<ui::Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->anchorMin, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(w->anchorMax, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(w->anchoredPosition, (Vector2{-97, -298}));
    EXPECT_EQ(popup->transform().Find("Coin/Text")->gameObject().GetComponent<ui::Label>()->text, "x 5");
    game.RunSeconds(1.1);
    EXPECT_TRUE(game.Active("//AddCoin"));
    game.RunSeconds(0.2);
    EXPECT_FALSE(game.Active("//AddCoin"));
}

// Without "Canvas" the coin pop-up goes at the root; the coins and experience are
// credited all the same. Only a pop-up that cannot be made skips the coins.
TEST_F(Rampage, RewardsWithoutACanvasOrWithoutAPopUp) {
    Log::Clear();
    game.Find("//Canvas")->name = "Screen";
    MissionManager::Initialize();
    EXPECT_TRUE(Log::Contains("MissionManager: no \"Canvas\""));
    int coins = Coins();
    MissionManager::AddCoin("Bench", 5);
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_EQ(growing->CurrentXp, 5);
    GameObject* popup = game.Find("//AddCoin");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().parent(), nullptr);
    Transform* text = popup->transform().Find("Coin/Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject().GetComponent<ui::Label>()->text, "x 5");

    // No pop-up to load: experience still, coins not.
    PoolManager::Get("EffectPool")->gameObject().SetActive(false);
    Destroy(&PoolManager::Get("EffectPool")->gameObject());
    game.RunFrames(1);
    coins = Coins();
    MissionManager::AddCoin("Bench", 5);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(growing->CurrentXp, 0);  // the second 5 made level 2
    EXPECT_EQ(growing->CurrentLevel, 2);
}

// Things cleared away before a hit, a blast or their own delayed removal reaches
// them are passed over: a car explodes by a person, and the wreck, its flying
// parts and the person are cleared at once; the blast goes on and hurts a car put
// where the wreck stood; an old hit record of a prop that is gone does nothing;
// and the removals due 4.5 to 8 s later find nothing to do.
TEST_F(Rampage, ThingsGoneBeforeAHitABlastOrTheirRemovalArePassedOver) {
    Log::Clear();
    GameObject* made[2];
    {
        BuildScope scope;
        made[0] = &Content::Car(nullptr, {-40, 0, -40}, 0, 1);
        made[1] = &Content::Person(nullptr, {-37.5f, 0, -40}, 2);
    }
    GameObject& person = *made[1];
    game.RunFrames(2);
    ProjectileData wreck;
    wreck.damage = 200;
    made[0]->GetComponent<Vehicle>()->Damage(wreck);  // explodes: its blast starts
    game.RunFrames(1);
    ASSERT_TRUE(person.GetComponent<Human>() == nullptr || person.GetComponent<Human>()->playerDead);
    Transform& debris = game.Find("//Debris")->transform();
    ASSERT_GT(debris.childCount(), 0);
    for (Transform* part : debris.children()) Destroy(&part->gameObject());
    Destroy(made[0]);
    Destroy(&person);
    game.RunFrames(1);

    GameObject* next = nullptr;
    {
        BuildScope scope;
        next = &Content::Car(nullptr, {-40, 0, -40}, 0, 2);
    }
    game.RunFrames(2);
    float health = next->GetComponent<Vehicle>()->health;
    EXPECT_LT(health, 100);  // the blast goes on and reaches it
    EXPECT_GT(health, 90);

    GameObject* prop = nullptr;
    {
        BuildScope scope;
        prop = &Content::Prop(nullptr, {-30, 0, -30}, 5);
    }
    game.RunFrames(1);
    HitData old;
    old.gameObject = prop;
    old.result = true;
    Destroy(prop);
    game.RunFrames(1);
    int coins = Coins();
    ProjectileData p;
    p.damage = 100;
    AreaDamageManager::AreaDamage(p, old);
    EXPECT_EQ(Coins(), coins);

    game.RunSeconds(9);
    for (const auto& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
    ASSERT_NE(next->GetComponent<Vehicle>(), nullptr);
    EXPECT_FLOAT_EQ(next->GetComponent<Vehicle>()->health, health);
    EXPECT_TRUE(game.Do("stick 0 1"));
    game.RunSeconds(0.5);
    EXPECT_TRUE(game.Do("stick 0 0"));
    EXPECT_GT(monster->transform().position().z, 2);  // the town plays on
}
