#pragma once
// A car of the rampage town: hurt by hits from level 5 and by blasts, it smokes,
// burns and, wrecked, explodes (its parts fly off and its blast hurts what stands
// around), paying its reward.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "games/rampage/DamageRecords.h"

namespace DestroySpace {

class VehicleDamageEffect;

class Vehicle : public engine::Component {
    ENGINE_TYPE(Vehicle)
public:
    // content
    int score = 20;
    float health = 100;
    float lifeTime = 8;                 // seconds the wreck stays; 0 or less: it stays
    std::string modelName = "None";     // the car model ("<modelName>Smoke" carries the effects)
    std::string bodyPart = "Body";      // the mesh part that stays on as the wreck
    engine::AudioSource* fireAudio = nullptr;
    std::shared_ptr<engine::AudioClip> ExplosionClip, HitClip;
    std::vector<std::string> spawners, pickUps;
    // state
    bool destroyed = false;
    bool damageEffect = false;          // smoke added
    float lastDamageTime = -1000;

    void Damage(const ProjectileData& aProjectileData);
    void Kill(const ProjectileData& aProjectileData);

    void Awake() override;
    void Publish(engine::Fields& f) const override;

private:
    // A car that drives stops and becomes a free body.
    void StopDriving();
    void Parts();
    VehicleDamageEffect* _effect = nullptr;
    engine::Rigidbody* _body = nullptr;
};

}  // namespace DestroySpace
