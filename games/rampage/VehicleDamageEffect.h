#pragma once
// A car's smoke and fire: smoke once it is badly hurt, fire at 20 health or
// less (once), and from then on 1 health lost every second until it is wrecked.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace DestroySpace {

class Vehicle;

class VehicleDamageEffect : public engine::Component {
    ENGINE_TYPE(VehicleDamageEffect)
public:
    // content
    Vehicle* vehicle = nullptr;
    engine::Transform* referenceObject = nullptr;  // the car's child that carries the effects
    float damagePerSecondWhenOnFire = 1;
    // state
    engine::Weak<engine::GameObject> smoke, fire;
    bool onFire = false;
    float damageTimer = 1;                         // seconds to the next fire damage

    // Adds the smoke (once).
    void AddSmoke();
    // Stops the smoke and fire and clears them away after 2.5 s.
    void RemoveEffect();

    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::GameObject* Attach(const char* templateName);
};

}  // namespace DestroySpace
