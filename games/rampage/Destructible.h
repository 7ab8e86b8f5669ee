#pragma once
// A destructible of the rampage town and its record: hits take health (each
// one it stands plays its collision sound) and, with the health used up, it
// flies off as a physics body under "Debris" with its explosion sound and pays
// its reward.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/rampage/DamageRecords.h"

namespace engine {
class AudioClip;
}

namespace DestroySpace {

// What a destructible is, set in the scene per object.
struct DestructibleData {
    std::string type = "Default";       // reward type
    float shakeRange = 5;               // shake strength on a hit (x 0.05: the shake's seconds budget)
    float shakeReduction = 5;           // how fast that budget runs out, per second
    bool destroyed = false;
    int level = 5;                      // lowest hitter level that can damage it
    float health = 100;
    int score = 10;                     // reward in coins and experience
    bool dynamic = false;               // carried, not used
    float mass = 0;
    std::string impact = "Default", explosion = "Default";
    std::vector<std::string> spawners, pickUps;
    std::shared_ptr<engine::AudioClip> ExplosionClip, CollisionClip;  // wrecked (sinking, for buildings); hit
    float lifetime = 3;                 // seconds a thrown destructible stays
    bool reParent = false;
};

class Destructible : public engine::Component {
    ENGINE_TYPE(Destructible)
public:
    // content
    std::string destructible;
    DestructibleData destructibleData;

    virtual void Damage(const ProjectileData& aProjectileData);
    virtual void Kill(const ProjectileData& aProjectileData);
    // A kill with a fresh hit record.
    virtual void Kill();
    // Its own set-up when created (nothing for a plain destructible).
    virtual void InitializeSpecific() {}

    void Awake() override { InitializeSpecific(); }
    void Publish(engine::Fields& f) const override;
};

}  // namespace DestroySpace
