#include "games/rampage/Destructible.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "games/rampage/DestructibleManager.h"

using namespace engine;

namespace DestroySpace {

void Destructible::Damage(const ProjectileData& p) {
    destructibleData.health -= p.damage;
    if (destructibleData.health <= 0 && !destructibleData.destroyed) Kill(p);
}

void Destructible::Kill() { Kill(ProjectileData{}); }

void Destructible::Kill(const ProjectileData&) {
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
    float mass = body->mass;
    body->AddRelativeTorque(Random::onUnitSphere() * (float(Random::Range(200, 400)) * mass));
    body->AddForce(Vector3::up() * (float(Random::Range(800, 1500)) * mass));
    if (destructibleData.lifetime >= 0) Destroy(&self, destructibleData.lifetime);
}

void Destructible::Publish(Fields& f) const {
    f.Add("health", destructibleData.health);
    f.Add("destroyed", destructibleData.destroyed);
    f.Add("level", destructibleData.level);
    f.Add("score", destructibleData.score);
}

}  // namespace DestroySpace
