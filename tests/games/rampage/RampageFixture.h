#pragma once
// The rampage town started headless with its walkers cleared away, so each case
// stands alone, and a few helpers the cases share.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/DestructibleBuilding.h"
#include "games/rampage/Human.h"
#include "games/rampage/PlayerAttack.h"
#include "games/rampage/PlayerGrowing.h"
#include "games/rampage/PlayerMoveDestroy.h"
#include "games/rampage/Vehicle.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"

using namespace engine;
using namespace DestroySpace;

struct Rampage : ::testing::Test {
    testing::Game game = Start();
    GameObject* monster = nullptr;
    PlayerGrowing* growing = nullptr;
    PlayerAttack* attack = nullptr;
    PlayerMoveDestroy* move = nullptr;

    static testing::Game Start() {
        testing::Game::Options o;
        o.scene = "DestroyScene";
        return testing::Game::Start(o);
    }
    void SetUp() override {
        game.RunFrames(2);
        monster = game.Find("//Monster");
        ASSERT_NE(monster, nullptr);
        // The town's walkers would wander into the cases: each case stands alone.
        for (Human* h : GameObject::FindObjectsOfType<Human>()) Destroy(&h->gameObject());
        for (Vehicle* v : GameObject::FindObjectsOfType<Vehicle>()) Destroy(&v->gameObject());
        growing = monster->GetComponent<PlayerGrowing>();
        attack = monster->GetComponent<PlayerAttack>();
        move = monster->GetComponent<PlayerMoveDestroy>();
    }
    void Level(int level) { growing->CurrentLevel = level; }
    // A contact of the monster's body with `other` at `point`: 1 new, 2 lasting.
    void Touch(GameObject& other, int state) {
        Collision c;
        c.collider = other.GetComponent<Collider>();
        ContactPoint p;
        p.point = other.transform().position() + Vector3{0, 0.5f, -1};
        c.contacts.push_back(p);
        if (state == 1)
            attack->OnCollisionEnter(c);
        else
            attack->OnCollisionStay(c);
    }
    int Coins() const { return PlayerPrefsKey::GetGameCoins(); }
};

// A building (10 tall unless said) standing on `foot`, its visible child at its middle.
inline DestructibleBuilding& TestBuilding(Vector3 foot, int level, float health, float height = 10) {
    GameObject& b = GameObject::Create("TestBuilding");
    b.transform().localPosition = foot + Vector3{0, height / 2, 0};
    CreatePrimitive("Walls", PrimitiveType::Box, &b.transform(), {}, {4, height, 4});
    b.AddComponent<BoxCollider>().size = {4, height, 4};
    b.layer = Layers::Of(Layers::Buildings);
    auto& d = b.AddComponent<DestructibleBuilding>();
    d.destructibleData.level = level;
    d.destructibleData.health = health;
    d.destructibleData.score = 30;
    d.destructibleData.CollisionClip = Resources::LoadClip("Audio/Thud");
    d.destructibleData.ExplosionClip = Resources::LoadClip("Audio/SmallBoom");
    return d;
}

