#pragma once
// A building of the rampage town: a hit with enough level shakes it; with its
// health used up it sinks into the ground amid small explosions and dust, then
// vanishes and pays its reward. Its per-frame work runs only while it shakes or sinks.
#include "engine/core/Object.h"
#include "games/rampage/Destructible.h"

namespace DestroySpace {

class DestructibleBuilding : public Destructible {
    ENGINE_TYPE(DestructibleBuilding)
public:
    enum class State { INACTIVE = 0, ACTIVE = 1, HIT_SHAKE = 2, SHAKE = 3, HIT_DESTROY = 4, DESTROY = 5, DEAD = 6 };
    // Centre and half-extents of the visible child's mesh.
    struct Bounds {
        engine::Vector3 center, extents;
    };

    // state
    State state = State::INACTIVE;
    engine::Vector3 sourcePosition;            // where the visible child stands at rest
    engine::Transform* ChildTrans = nullptr;   // the visible child
    float shakeIntensity = 0;                  // the shake's seconds budget
    float damageTime = -1000;                  // game time of the last damage
    engine::Vector3 shakeVector;
    float height = 0;                          // of the child's mesh
    Bounds bounds;
    engine::Weak<engine::GameObject> destructionEmitter;  // the dust while sinking

    void InitializeSpecific() override;
    void Damage(const ProjectileData& aProjectileData) override;
    void Kill() override;
    void Kill(const ProjectileData&) override { Kill(); }

    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    void SetState(State next);
    void Shake();
    void Sink();
    void Burst();
};

// A random horizontal direction (zero when the drawn point is nearly straight up or down).
engine::Vector3 RandomHorizontal();

}  // namespace DestroySpace
