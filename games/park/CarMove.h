#pragma once
// The park's car: it drives itself along its walker's targets until the child
// pays its ride (a ThemeEnterControl that keeps the stick on); then the stick
// drives it, button 2 honks, the jump button hides. Leaving gives it back to its walker.
// Driven, it stops at whatever is solid (railings, trees, rides) and slides along it.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class NavMeshAgent;
class Rigidbody;
}  // namespace engine
class NavigateToTarget;

namespace Park {

class ThemeEnterControl;

class CarMove : public engine::Component {
    ENGINE_TYPE(CarMove)
public:
    // content
    ThemeEnterControl* EnterControl = nullptr;   // the car's ride entry
    engine::Weak<engine::AudioSource> AudioBeep;  // the horn
    float velocity = 10;
    NavigateToTarget* Navi = nullptr;
    engine::NavMeshAgent* Agent = nullptr;
    engine::Rigidbody* rig = nullptr;
    float BumperRadius = 0.7f;   // the ball swept ahead of the car, from its centre
    float BumperHeight = 0.75f;  // the ball's centre above the ground, clear of it
    float BumperReach = 0.45f;   // how far the car's nose or tail stands beyond the ball
    // state
    bool CanMove = false;
    engine::Vector3 MoveVec;
    float m_TurnAmount = 0;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void EnterCall(bool entering);
    // Moves the car by `step` as far as nothing solid stands in the way, sliding along what it meets.
    void Drive(engine::Vector3 step);
    void Publish(engine::Fields& f) const override;
};

}  // namespace Park
