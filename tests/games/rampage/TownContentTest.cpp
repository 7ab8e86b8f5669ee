// What the town is built of: buildings of every level from the plaza out to the
// edge, and street things (kiosks, bus shelters, fences, statues) that fly off
// under "Debris" when wrecked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/DestroyContent.h"
#include "games/rampage/Destructible.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/rampage/RampageFixture.h"

using testing::Played;

namespace {

// The destructibles of the town that are not buildings.
std::vector<Destructible*> StreetThings() {
    std::vector<Destructible*> found;
    for (Destructible* d : GameObject::FindObjectsOfType<Destructible>())
        if (!d->gameObject().GetComponent<DestructibleBuilding>()) found.push_back(d);
    return found;
}

}  // namespace

// Each level from 1 at the plaza to 10 at the town's corners, sturdier, richer
// and taller the higher it is.
TEST_F(Rampage, TheTownsBuildingsRunFromLevel1To10GrowingInHealthScoreAndHeight) {
    std::set<int> levels;
    for (DestructibleBuilding* b : GameObject::FindObjectsOfType<DestructibleBuilding>()) {
        const DestructibleData& d = b->destructibleData;
        SCOPED_TRACE(b->gameObject().name);
        levels.insert(d.level);
        EXPECT_FLOAT_EQ(d.health, 25.f * float(d.level));
        EXPECT_EQ(d.score, 10 * d.level);
        EXPECT_GE(b->height, 3 + 3.2f * float(d.level) - 1e-3f);
        EXPECT_LE(b->height, 5 + 3.2f * float(d.level) + 1e-3f);
        Vector3 at = b->transform().position();
        float out = std::max(std::fabs(at.x), std::fabs(at.z)) / Content::kPitch;  // blocks from the plaza
        if (d.level == 10) {
            EXPECT_GT(out, 3.5f);  // the outer ring
        }
        if (d.level == 1) {
            EXPECT_LT(out, 1.5f);  // the ring around the plaza
        }
    }
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Tens of them, all on the blast layer with a collider and no body until wrecked;
// a blast in the town reaches them.
TEST_F(Rampage, StreetThingsStandStillOnTheBlastLayerAndBlastsReachThem) {
    std::vector<Destructible*> things = StreetThings();
    EXPECT_GE(things.size(), 30u);
    EXPECT_LE(things.size(), 60u);
    std::set<std::string> kinds;
    for (Destructible* d : things) {
        GameObject& g = d->gameObject();
        SCOPED_TRACE(g.name);
        kinds.insert(d->destructibleData.type);
        EXPECT_EQ(Layers::NameOf(g.layer), Layers::Destructibles);
        EXPECT_NE(g.GetComponent<BoxCollider>(), nullptr);
        EXPECT_EQ(g.GetComponent<Rigidbody>(), nullptr);
        EXPECT_GT(d->destructibleData.score, 0);
        EXPECT_NE(d->destructibleData.CollisionClip, nullptr);
        EXPECT_NE(d->destructibleData.ExplosionClip, nullptr);
        EXPECT_GE(g.transform().childCount(), 3);  // made of parts
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"Kiosk", "BusShelter", "Fence", "Statue"}));

    // A blast beside a fence of the town takes its damage off it (20 to 10): it stands, with a clonk.
    auto fence = std::find_if(things.begin(), things.end(), [](Destructible* d) { return d->destructibleData.type == "Fence"; });
    ASSERT_NE(fence, things.end());
    Destructible& hit = **fence;
    EXPECT_FLOAT_EQ(hit.destructibleData.health, 20);
    int clonks = Played("Clonk");
    AreaDamageManager::AddAreaDamage("Small", hit.transform().position() + Vector3{0, 0.5f, 1.5f});
    game.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(hit.destructibleData.health, 10);
    EXPECT_FALSE(hit.destructibleData.destroyed);
    EXPECT_EQ(Played("Clonk"), clonks + 1);
}

// A swipe at level 1 dents a kiosk (40 health) with a clonk; one at level 4 wrecks
// it: it pays, flies off whole under "Debris" with its parts, and is cleared 3 s later.
TEST_F(Rampage, AKioskSwipedStandsDentedThenFliesOffUnderDebrisAndPays) {
    GameObject* made = nullptr;
    {
        BuildScope scope;
        made = &Content::StreetThing(&game.Find("//StreetThings")->transform(), {0, 0, 3}, 0);
    }
    GameObject& kiosk = *made;
    const Weak<GameObject> alive(&kiosk);
    auto& d = *kiosk.GetComponent<Destructible>();
    game.RunFrames(2);
    int coins = Coins();
    EXPECT_TRUE(game.Do("button 2")) << game.lastError();
    game.RunSeconds(1);
    EXPECT_FLOAT_EQ(d.destructibleData.health, 30);
    EXPECT_EQ(Played("Clonk"), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(kiosk.GetComponent<Rigidbody>(), nullptr);

    Level(4);
    const int parts = kiosk.transform().childCount();
    const float roof = kiosk.transform().Find("Roof")->position().y;
    EXPECT_TRUE(game.Do("button 2"));
    for (int frame = 0; frame < 60 && !d.destructibleData.destroyed; ++frame) game.RunFrames(1);
    ASSERT_TRUE(d.destructibleData.destroyed);
    game.RunSeconds(0.3);
    EXPECT_EQ(Played("Wreck"), 1);
    EXPECT_EQ(Played("Clonk"), 1);
    EXPECT_EQ(Coins(), coins + 15);
    EXPECT_EQ(growing->CurrentXp, 15);
    EXPECT_EQ(kiosk.transform().parent(), &game.Find("//Debris")->transform());
    EXPECT_EQ(kiosk.transform().childCount(), parts);
    auto* body = kiosk.GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(body->useGravity);
    EXPECT_GT(kiosk.transform().Find("Roof")->position().y, roof + 2);  // thrown up, parts and all
    // Hit again as it flies, it takes nothing more and pays nothing more.
    ProjectileData again;
    again.damage = 100;
    d.Damage(again);
    EXPECT_EQ(Coins(), coins + 15);
    game.RunSeconds(2.6);
    EXPECT_TRUE(alive);
    game.RunSeconds(0.2);
    EXPECT_FALSE(alive) << "cleared 3 s after it was wrecked";
}
