/*
 * Turns a hit into a sound, a one-time reward and a physical reaction. Damage leads: Debounce may
 * drop the hit, SoundAndReward plays and pays, then IsDetachChild picks either FallApart or a push
 * on the prop's own body. IsFirstCollision and _detached keep the reward and the break-up from
 * happening twice, while the sound repeats with each accepted hit.
 */
#include "games/rampage/Props.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/Impulses.h"
#include "games/rampage/MissionManager.h"

using namespace engine;

namespace DestroySpace {

// A refused contact leaves lastDamageTime alone, so steady contact cannot stretch the wait: with
// 0.5 s, after a hit at 10.0 one at 10.3 is dropped and one at 10.5 counts. Types other than 2
// pass at once and restart the wait.
bool Props::Debounce(const ProjectileData& p, float seconds) {
    float now = float(Time::time());
    if (p.CollsionType == 2 && now - lastDamageTime < seconds) return false;
    lastDamageTime = now;
    return true;
}

void Props::SoundAndReward() {
    AudioManager::Play(CollisionSound, 1, true);
    if (!IsFirstCollision) return;
    IsFirstCollision = false;
    MissionManager::AddCoin(Type, Score);
}

void Props::Damage(const ProjectileData& p) {
    if (!Debounce(p, 0.5f)) return;
    SoundAndReward();
    if (IsDetachChild) {
        if (!_detached) FallApart(p);
        return;
    }
    if (p.AddForce && p.hitterName == "Player")
        if (auto* body = GetComponent<Rigidbody>()) {
            // Made dynamic before the push, as a kinematic body does not react to forces.
            body->isKinematic = false;
            body->drag = 0.9f;
            body->angularDrag = 0.6f;
            Impulses::ImpactForceNormal(*body, p.direction, p.strength);
        }
}

void Props::FallApart(const ProjectileData& p) {
    _detached = true;
    GameObject& self = gameObject();
    Vector3 centre = transform().position();
    for (GameObject* part : Impulses::UnparentChildren(self)) {
        if (part == &self) continue;
        auto* body = part->GetComponent<Rigidbody>();
        if (!body) body = &part->AddComponent<Rigidbody>();
        body->isKinematic = false;
        body->useGravity = true;
        if (!part->GetComponent<Collider>()) {
            part->AddComponent<BoxCollider>();
            body->SetDensity(2.75f);
        }
        body->drag = DefaultDrag;
        body->angularDrag = 0.6f;
        Impulses::ImpactForce(*body, (part->transform().position() - centre).normalized(), DefaultStrength);
        Destroy(part, Random::Range(5.f, 6.f));
    }
    auto* mesh = GetComponent<MeshRenderer>();
    auto* body = GetComponent<Rigidbody>();
    if (mesh && !IsDestroySelf) {
        if (body) {
            body->isKinematic = false;
            Impulses::ImpactForce(*body, p.direction, DefaultStrength);
            Destroy(&self, Random::Range(5.f, 6.f));
        } else {
            Destroy(&self, 1);
        }
        return;
    }
    // Reached with IsDestroySelf or without a mesh of its own: the object stops colliding at once
    // and is destroyed a second later.
    for (Collider* c : self.GetComponents<Collider>()) c->SetEnabled(false);
    if (body) body->isKinematic = true;
    if (mesh && IsDestroySelf) mesh->visible = false;
    Destroy(&self, 1);
}

void Props::Publish(Fields& f) const {
    f.Add("Type", Type);
    f.Add("Score", Score);
    f.Add("IsFirstCollision", IsFirstCollision);
    f.Add("IsDetachChild", IsDetachChild);
}

}  // namespace DestroySpace
