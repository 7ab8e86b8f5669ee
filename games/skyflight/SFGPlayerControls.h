#pragma once
// The bird of the sky flight: flies forward by itself, drifts sideways and up
// by its steering, tilts its body and wings with it, carries the camera rig,
// and falls when it dies. The controller sets the steering; the bird flaps now
// and then and reports obstacles it flies into.
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace SkyFlightGame {

class SFGGameController;

class SFGPlayerControls : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(SFGPlayerControls)
public:
    // content
    engine::Transform* cameraObject = nullptr;        // the camera rig that follows; cleared on death
    float moveSpeed = 10;                              // forward speed, raised at each ring
    float turnSpeed = 20;                              // sideways and upward speed at full steer
    float turnAngle = 30;                              // body tilt in degrees at full steer
    float heightLimit = 15;                            // highest the bird flies
    std::vector<engine::Transform*> limbsThatTurn;     // parts that bend with the steering
    engine::GameObject* deathEffect = nullptr;         // shown on death

    // state
    SFGGameController* gameController = nullptr;       // found when the scene starts
    engine::Transform* thisTransform = nullptr;
    engine::Vector2 turnDirection;                     // steering: x sideways, y up
    bool inControl = false;                            // the body tilts with the steering
    bool isDead = false;
    engine::Vector2 rightStickPosition;                // the last press position (not read)
    bool rightStickDown = false;                       // a press is held (not read)

    SFGPlayerControls();
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;

    void GetControl() { inControl = true; }
    void LoseControl() { inControl = false; }
    void RightStickDown();
    void RightStickUp();
    // Falls out of the sky: the body drops and tumbles, the run ends a second later.
    void Die();
};

}  // namespace SkyFlightGame
