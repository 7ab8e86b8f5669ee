#pragma once
// A fire hydrant: a prop that pays once and, knocked 1 unit or more from where
// it stood, makes a water fountain there and takes no more damage.
#include "engine/physics/Contacts.h"
#include "games/rampage/Props.h"

namespace DestroySpace {

class FireHydrant : public Props, public engine::CollisionListener {
    ENGINE_TYPE(FireHydrant)
public:
    // state
    engine::Vector3 startPosition;   // where it stood
    bool fountainSpawned = false;
    float hydrantDamageTime = -1000; // its own last damage time

    void Damage(const ProjectileData& aProjectileData) override;
    void Awake() override;
    void OnCollisionEnter(const engine::Collision&) override { CheckFountain(); }
    void OnCollisionExit(const engine::Collision&) override { CheckFountain(); }
    void Publish(engine::Fields& f) const override;

private:
    void CheckFountain();
};

}  // namespace DestroySpace
