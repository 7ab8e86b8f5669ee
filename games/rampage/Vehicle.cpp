/*
 * Carries a car from its first hit to its wreck. Damage filters lasting contacts, pushes the car
 * if the player hit it, lowers health, asks the effect component for smoke and calls Kill at zero.
 * Kill stops the car, sheds its parts as debris, sets off the explosion with its area damage and
 * pays the reward. The destroyed flag is shared by both and makes the wrecking happen once; the
 * effect component reads it too and stops burning.
 */
#include "games/rampage/Vehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "games/common/NavigateToTarget.h"
#include "games/rampage/AreaDamageManager.h"
#include "games/rampage/AudioManager.h"
#include "games/rampage/DestructibleManager.h"
#include "games/rampage/Impulses.h"
#include "games/rampage/MissionManager.h"
#include "games/rampage/VehicleDamageEffect.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

void Vehicle::Awake() {
    _effect = GetComponent<VehicleDamageEffect>();
    _body = GetComponent<Rigidbody>();
}

void Vehicle::Parts() {
    // Components added after this one (a car put together at run time) are found here.
    if (!_effect) _effect = GetComponent<VehicleDamageEffect>();
    if (!_body) _body = GetComponent<Rigidbody>();
}

// Navigation goes off before the body turns dynamic, otherwise the agent and the physics would
// both move the car.
void Vehicle::StopDriving() {
    if (auto* walk = GetComponent<NavigateToTarget>()) walk->SetEnabled(false);
    if (auto* agent = GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    if (_body && _body->alive()) {
        _body->isKinematic = false;
        _body->useGravity = true;  // a knocked car lands again instead of drifting off into the sky
    }
}

void Vehicle::Damage(const ProjectileData& p) {
    if (destroyed) return;
    Parts();
    float now = float(Time::time());
    // Lasting contact counts at most once a second, while other types pass at once. Both kinds
    // note their time, so a single hit also delays the next contact damage.
    if (p.CollsionType == 2 && now - lastDamageTime < 1) return;
    lastDamageTime = now;
    if (p.hitterName == "Player") {
        AudioManager::Play(HitClip, 1, true);
        // Comes before the push, which a kinematic body would ignore. Damage from other hitters
        // skips this block and lowers health without stopping a car that survives it.
        StopDriving();
        if (_body) {
            _body->drag = 0.9f;
            _body->angularDrag = 0.6f;
            Impulses::ImpactForceNormal(*_body, p.direction, p.strength);
        }
    }
    health -= p.damage;
    // A hit of 65 on a full car leaves 35, which adds smoke; a further 35 leaves 0 and wrecks it.
    // One hit of 100 does both in the same call.
    if (health <= 40 && !damageEffect) {
        damageEffect = true;
        if (_effect) _effect->AddSmoke();
    }
    if (health <= 0) Kill(p);
}

void Vehicle::Kill(const ProjectileData& p) {
    if (destroyed) return;
    Parts();
    // Set before the blast goes out, so damage that comes back to this car during the rest of the
    // method is ignored.
    destroyed = true;
    StopDriving();
    for (AudioSource* a : GetComponentsInChildren<AudioSource>(true)) a->Stop();
    // Must run before the children are unparented: it moves smoke and fire off the car, which
    // would otherwise still hang below it when the parts are split off.
    if (_effect) _effect->RemoveEffect();
    auto debris = Loader::LoadMaterial("Effects/Debris_Material");
    auto physic = Loader::LoadPhysicMaterial("ObjectPhysics_Material");
    GameObject& self = gameObject();
    Vector3 at = transform().position();
    for (MeshRenderer* mesh : GetComponentsInChildren<MeshRenderer>(true))
        if (debris) mesh->material = debris;
    Transform* holder = DestructibleManager::debrisHolder();
    bool bodyKept = false;
    for (GameObject* part : Impulses::UnparentChildren(self)) {
        if (part == &self) continue;
        // The first loose part with this name returns to the wreck; a second one of the same name
        // flies off like the rest.
        if (part->name == bodyPart && part->transform().parent() == nullptr && !bodyKept) {
            part->transform().SetParent(&self.transform(), true);  // back on the wreck
            bodyKept = true;
            continue;
        }
        part->transform().SetParent(holder, true);
        for (Collider* c : part->GetComponents<Collider>()) Destroy(c);
        auto& box = part->AddComponent<BoxCollider>();
        box.sharedMaterial = physic;
        auto* body = part->GetComponent<Rigidbody>();
        if (!body) body = &part->AddComponent<Rigidbody>();
        body->isKinematic = false;
        body->drag = 0.9f;
        body->angularDrag = 0.6f;
        // Pushes outwards from the car's origin: with the car at (10, 0, 0), a part at (10, 2, 0)
        // is pushed along (0, 1, 0).
        Impulses::ImpactForce(*body, (part->transform().position() - at).normalized(), p.strength);
        Destroy(part, Random::Range(5.f, 6.f));
    }
    Loader::LoadEffect("ExplosionDeluxe", at, true);
    AudioManager::Play(ExplosionClip, 0.6f, true);
    AreaDamageManager::AddAreaDamage("Small", at, &self);
    if (_body) {
        _body->useGravity = true;
        for (Collider* c : self.GetComponents<Collider>()) c->sharedMaterial = physic;
        Impulses::ImpactForce(*_body, Vector3::up(), p.strength);
    }
    MissionManager::AddCoin("Car", score);
    if (lifeTime > 0) Destroy(&self, lifeTime);
}

void Vehicle::Publish(Fields& f) const {
    f.Add("health", health);
    f.Add("destroyed", destroyed);
    f.Add("damageEffect", damageEffect);
    f.Add("score", score);
    f.Add("modelName", modelName);
}

}  // namespace DestroySpace
