#pragma once
// Something good that falls from a block down the screen; caught by the
// paddle's trigger "Paddle", it does its deed, vanishes and plays its sound.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace GameBreak {

class PowerUpBase : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(PowerUpBase)
public:
    // content
    float DropSpeed = 5;                        // units a second down the screen
    std::shared_ptr<engine::AudioClip> Sound;   // played when caught

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // What catching it does; nothing here.
    virtual void OnPickup() {}

private:
    engine::Routine Picked();
    bool _picked = false;
};

}  // namespace GameBreak
