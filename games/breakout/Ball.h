#pragma once
// The ball: launched towards the finger and always up the screen, kept from
// running almost sideways and within its speed range; gone when it reaches the
// trigger "Bottom" below the paddle.
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Rigidbody;
}

namespace GameBreak {

class Ball : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(Ball)
public:
    // content
    float MinimumSpeed = 25;              // units a second
    float MaximumSpeed = 30;
    float MinimumVerticalMovement = 0.1f; // smallest share of the z direction
    // state
    bool hasBeenLaunched = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;

    // Sends the ball off towards the pointer on the board (a random way up when the pointer
    // is not over the board), at MinimumSpeed and up the screen.
    void Launch();

private:
    engine::Rigidbody* _body = nullptr;
};

}  // namespace GameBreak
