/*
 * Handles hits on a plain destructible. Damage takes health and either plays the dent sound or
 * passes on to Kill, which turns the object into a free physics body, throws it upwards with a
 * spin, and pays the reward. The destroyed flag closes both paths after the first kill.
 */
#include "games/rampage/Destructible.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/DestructibleManager.h"
#include "games/rampage/MissionManager.h"

using namespace engine;

namespace DestroySpace {

void Destructible::Damage(const ProjectileData& p) {
    if (destructibleData.destroyed) return;
    destructibleData.health -= p.damage;
    // Exactly zero counts as wrecked: a fence with 20 health falls to a single hit of 20.
    if (destructibleData.health <= 0)
        Kill(p);
    else
        AudioManager::Play(destructibleData.CollisionClip, 0.8f, true);  // dented, still standing
}

void Destructible::Kill() { Kill(ProjectileData{}); }

void Destructible::Kill(const ProjectileData&) {
    if (destructibleData.destroyed) return;  // wrecked once, paid once
    destructibleData.destroyed = true;
    GameObject& self = gameObject();
    self.transform().SetParent(DestructibleManager::debrisHolder(), true);
    auto* body = self.GetComponent<Rigidbody>();
    if (!body) body = &self.AddComponent<Rigidbody>();
    body->isKinematic = false;
    body->SetDensity(1);
    body->drag = 0;
    body->angularDrag = 0.05f;
    body->useGravity = true;
    body->constraints = RigidbodyConstraints::None;
    body->SetVelocity({});
    body->SetAngularVelocity({});
    // Read after SetDensity, since that changes the mass. Multiplying both pushes by it gives
    // light and heavy things the same upward acceleration.
    float mass = body->mass;
    body->AddRelativeTorque(Random::onUnitSphere() * (float(Random::Range(200, 400)) * mass));
    body->AddForce(Vector3::up() * (float(Random::Range(800, 1500)) * mass));
    // A negative lifetime leaves the wreck lying for good; zero still removes it.
    if (destructibleData.lifetime >= 0) Destroy(&self, destructibleData.lifetime);
    AudioManager::Play(destructibleData.ExplosionClip, 1, true);
    MissionManager::AddCoin(destructibleData.type, destructibleData.score);
}

void Destructible::Publish(Fields& f) const {
    f.Add("health", destructibleData.health);
    f.Add("destroyed", destructibleData.destroyed);
    f.Add("level", destructibleData.level);
    f.Add("score", destructibleData.score);
}

}  // namespace DestroySpace
