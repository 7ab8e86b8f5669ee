#pragma once
// A coin of the jump game: the character touching it collects it (a sound, a
// coin for the run, a sparkle on the character); a coin out of view is removed
// (parked for the next platform when the game recycles its objects).
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Visibility.h"

namespace GameJump {

class GameJumpManager;

class GoldController : public engine::Component, public engine::CollisionListener, public engine::VisibilityListener {
    ENGINE_TYPE(GoldController)
public:
    // state
    bool collected = false;
    bool parked = false;          // out of play, waiting in the manager's pool
    long long parkedFrame = 0;    // the frame it was parked in
    engine::Vector3 bornScale{1, 1, 1};  // its scale as the template made it

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnBecameInvisible() override;
    void Publish(engine::Fields& f) const override;

private:
    // Out of play: parked by the manager, or destroyed without one.
    void Remove();
    engine::Weak<GameJumpManager> _manager;
};

}  // namespace GameJump
