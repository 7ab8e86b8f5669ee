#pragma once
// A coin of the jump game: the character touching it collects it (a sound, a
// coin for the run, a sparkle on the character); a coin out of view is removed.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Visibility.h"

namespace GameJump {

class GoldController : public engine::Component, public engine::CollisionListener, public engine::VisibilityListener {
    ENGINE_TYPE(GoldController)
public:
    // state
    bool collected = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnBecameInvisible() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace GameJump
