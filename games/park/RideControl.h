#pragma once
// A small ride boarded by a tap (a spring rider): a press on one of its own
// colliders tagged "GameController" seats the character on the collider's object,
// stops its walking and controls, and rocks the ride with its tune until its exit
// button puts the character back where it stood. A press does nothing while the
// character is already riding something or walking to the swing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace Park {

class PlayerMove;

class RideControl : public engine::Component {
    ENGINE_TYPE(RideControl)
public:
    static constexpr float kRayLength = 50;                       // from the main camera
    static constexpr engine::Vector3 kSeatPosition{0, 0, -0.12f};  // the character on the ride
    static constexpr engine::Vector3 kSeatRotation{75, 90, 90};

    // content
    engine::Weak<engine::AudioSource> AudioSet;   // the ride's tune
    engine::Animation* Ani = nullptr;             // the ride's rocking
    engine::Weak<engine::GameObject> ExitButton;  // shown while riding
    // state
    engine::Weak<engine::GameObject> PlayerTrans; // the object tagged "Player"
    engine::Rigidbody* Rigid = nullptr;
    PlayerMove* MoveSet = nullptr;
    engine::Vector3 OriginalPos;                  // where the character stood
    engine::Quaternion OriginalRot;
    engine::Weak<engine::GameObject> HitObj;      // the seat tapped; none while nobody rides

    RideControl();
    void Start() override;
    void Update() override;
    // Seats the character on `seat`, one of this ride's colliders.
    void Board(engine::GameObject& seat);
    void Exit();
    bool riding() const { return HitObj.get() != nullptr; }
    void Publish(engine::Fields& f) const override;

private:
    void FindPlayer();
    void HideArrow();
};

}  // namespace Park
