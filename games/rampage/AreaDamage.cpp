/*
 * Runs one blast from its first frame until it destroys itself. The creator must fill data before
 * Start, which copies it into the hit record and adds the visible sphere. Each Update first
 * strikes what is in reach with the current values, then ages the blast for the next frame.
 * HitAround pushes bodies itself and leaves the damage to AreaDamageManager.
 */
#include "games/rampage/AreaDamage.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/DestroyLayers.h"
#include "games/rampage/Impulses.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

void AreaDamage::Start() {
    hit.position = hit.startPosition = data.position;
    hit.direction = Vector3::up();
    hit.sender = sender.get();
    hit.strength = data.strength;
    auto& sphere = CreatePrimitive("AreaDamageSphere", PrimitiveType::Sphere, &transform());
    if (auto material = Loader::LoadMaterial("Effects/AreaDamageDebug_Material")) sphere.material = material;
    _look = &sphere;
    _sphere = &sphere.gameObject();
    transform().SetPosition(data.position);
}

void AreaDamage::HitAround() {
    for (Collider* c : Physics::OverlapSphere(data.position, data.radius, Layers::BlastMask,
                                              QueryTriggerInteraction::Ignore)) {
        GameObject& g = c->gameObject();
        // An object can stay in reach for many frames or own several colliders, yet it is struck
        // only the first time.
        if (std::any_of(_done.begin(), _done.end(), [&](const Weak<GameObject>& w) { return w == &g; })) continue;
        _done.push_back(&g);
        Vector3 at = g.transform().position();
        if (Rigidbody* body = c->attachedRigidbody(); body && !body->isKinematic) {
            // Measured from a point 7 below the centre, so objects are also thrown upwards: one 7
            // to the side at the same height flies off at 45 degrees.
            Vector3 d = (at - (data.position + Vector3{0, -7, 0})).normalized();
            // Multiplying by mass makes light and heavy bodies react alike. At half life, mass 2
            // and strength 10 the push is 80.
            Vector3 push = d * (data.lifePercentage * body->mass * data.strength * 8);
            body->AddForce(push);
            body->AddTorque(Impulses::TurnedSideways(d) * (data.lifePercentage * body->mass * data.strength * 8));
        }
        // A fresh copy for each target, so changes made for one do not reach the next.
        ProjectileData p = hit;
        // Humans take a fixed 110 however far the blast has faded.
        p.damage = g.layer == Layers::Of(Layers::Human) ? 110.f : data.damage;
        p.lifePercentage = data.lifePercentage;
        p.direction = (at - data.position).normalized();
        HitData h;
        h.result = true;
        h.gameObject = &g;
        h.position = at;
        AreaDamageManager::AreaDamage(p, h);
    }
}

void AreaDamage::Update() {
    if (data.damage > 0) {
        HitAround();
        if (_look && _sphere) {
            _look->transform().SetPosition(data.position);
            float size = data.radius;
            _look->transform().localScale = {size, size, size};
            Material& m = _look->MaterialInstance();
            float p = data.lifePercentage;
            m.color = {p * 255.f / 255.f, p * 190.f / 255.f, 0, p};
        }
    }
    data.lifeTime -= Time::deltaTime();
    // Everything else follows from this share, and sourceLifeTime must not be zero. With 0.15 of
    // 0.3 seconds left it is 0.5, so damage 10 becomes 5 and the radius is 3 + 12 * 0.5 = 9.
    data.lifePercentage = std::max(data.lifeTime / data.sourceLifeTime, 0.f);
    data.damage = data.lifePercentage * data.sourceDamage;
    data.radius = data.start + data.size * std::max(1 - data.lifePercentage, 0.f);
    if (data.damage <= 0) Destroy(&gameObject());
}

void AreaDamage::OnDestroy() {
    if (GameObject* s = _sphere.get()) Destroy(s);
}

void AreaDamage::Publish(Fields& f) const {
    f.Add("damage", data.damage);
    f.Add("radius", data.radius);
    f.Add("lifePercentage", data.lifePercentage);
    f.Add("hits", int(_done.size()));
}

}  // namespace DestroySpace
