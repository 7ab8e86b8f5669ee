#pragma once
// A block of the wall. When the ball leaves it, it scores (with the chain
// bonus), stops being solid, wobbles ("Woggle") and then vanishes or falls away;
// it counts as destroyed once no camera sees it any more.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "engine/render/Visibility.h"

namespace GameBreak {

class Block : public engine::Component, public engine::CollisionListener, public engine::VisibilityListener {
    ENGINE_TYPE(Block)
public:
    // content
    bool FallDown = false;       // falls away instead of vanishing
    // state
    bool BlockIsDestroyed = false;
    engine::Vector3 velocity;    // while falling, units a second

    void Update() override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnBecameInvisible() override;
    void Publish(engine::Fields& f) const override;

private:
    engine::Routine Hit(engine::Vector3 relativeVelocity);
    bool _hit = false;  // two balls leaving it in one step score once
};

}  // namespace GameBreak
