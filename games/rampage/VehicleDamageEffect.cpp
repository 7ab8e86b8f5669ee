/*
 * Shows a car's smoke and fire and feeds the fire's damage back into the car. Vehicle calls
 * AddSmoke when health runs low, Update watches health to light the fire, and each burn goes
 * through Vehicle::Damage, which may wreck the car and call RemoveEffect from inside that same
 * Update. The effects are held by weak handles and hang on referenceObject; without that child
 * nothing is shown, but the car still burns.
 */
#include "games/rampage/VehicleDamageEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Pool.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "games/rampage/Vehicle.h"
#include "shell/Loader.h"

using namespace engine;

namespace DestroySpace {

void VehicleDamageEffect::Awake() {
    if (!vehicle) vehicle = GetComponent<Vehicle>();
    if (!referenceObject && vehicle) {
        referenceObject = transform().Find(vehicle->modelName + "Smoke");
        if (!referenceObject) Log::Warning("VehicleDamageEffect: no \"" + vehicle->modelName + "Smoke\" child; no smoke or fire");
    }
}

GameObject* VehicleDamageEffect::Attach(const char* templateName) {
    if (!referenceObject) return nullptr;
    GameObject* effect = Loader::LoadPooledObject(templateName);
    if (!effect) return nullptr;
    effect->transform().SetParent(referenceObject, false);
    effect->transform().localPosition = {};
    effect->transform().localRotation = {};
    for (auto* p : effect->GetComponentsInChildren<ParticleSystem>()) p->Play();
    return effect;
}

void VehicleDamageEffect::AddSmoke() {
    // If attaching fails the handle stays empty, so a later call tries again.
    if (!smoke) smoke = Attach("VehicleSmoke_Prefab");
}

void VehicleDamageEffect::Update() {
    if (!vehicle || vehicle->destroyed) return;
    if (!onFire) {
        if (vehicle->health > 20) return;
        onFire = true;  // once: the fire is not added again every frame
        fire = Attach("VehicleFire_Prefab");
        if (vehicle->fireAudio) vehicle->fireAudio->Play();
        damageTimer = 1;
        return;
    }
    damageTimer -= Time::deltaTime();
    // A long frame is made up for: with 0.2 s left, a frame of 2.5 s takes the timer to -2.3 and
    // deals three burns, ending at 0.7. The second condition ends the loop once a burn has wrecked
    // the car.
    while (damageTimer <= 0 && !vehicle->destroyed) {
        damageTimer += 1;
        ProjectileData burn;
        burn.damage = damagePerSecondWhenOnFire;
        vehicle->Damage(burn);
    }
}

void VehicleDamageEffect::RemoveEffect() {
    if (vehicle && vehicle->fireAudio) vehicle->fireAudio->Stop();
    SpawnPool* pool = PoolManager::Get(Loader::EffectPool);
    for (Weak<GameObject>* w : {&smoke, &fire}) {
        GameObject* effect = w->get();
        if (!effect) continue;
        for (auto* p : effect->GetComponentsInChildren<ParticleSystem>()) p->Stop();
        for (auto* a : effect->GetComponentsInChildren<AudioSource>()) a->Stop();
        // Taken off the car with its world position kept, so the effect can finish where it is
        // even if the car is destroyed first.
        effect->transform().SetParent(pool ? &pool->transform() : nullptr, true);
        if (pool && pool->IsSpawned(effect))
            pool->Despawn(effect, 2.5f);
        else
            Destroy(effect, 2.5f);
        // Emptied so that a second call finds nothing to clear away.
        w->reset();
    }
}

void VehicleDamageEffect::Publish(Fields& f) const {
    f.Add("onFire", onFire);
    f.Add("smoke", bool(smoke));
    f.Add("fire", bool(fire));
}

}  // namespace DestroySpace
