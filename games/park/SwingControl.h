#pragma once
// The park's swing. Standing in its zone shows a guide hand; a tap on the swing
// (TouchSwing) walks the character to the seat (step 1: to MovePos, step 2: a
// turn to face yaw 0, step 3: a hop to SwingPos), where its hands take the
// ropes and the swing's camera takes over. A flick across the screen swings it,
// harder the faster the flick, slowing by itself; the jump-off button puts the
// character back on its feet. Nobody on it, the swing winds down fast.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

class MoveKingKongHand;

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace Park {

class MixingCameraBlend;
class PlayerMove;

class SwingControl : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(SwingControl)
public:
    static constexpr float kArrive = 0.1f;       // close enough to a step's target
    static constexpr float kFacing = 0.5f;       // degrees from yaw 0 that end the turn
    static constexpr float kFlickPixels = 2000;  // a flick of this many pixels a second gives speed 1
    static constexpr float kRideSlowing = 0.005f;  // target speed lost a frame with somebody on
    static constexpr float kIdleSlowing = 0.1f;    // ... with nobody on

    // content
    engine::Weak<MoveKingKongHand> HandControl;  // the character's hand targets (else found on it)
    MixingCameraBlend* CameraBlend = nullptr;
    engine::Animator* ItemAni = nullptr;         // the swing's ("MoveSpeed", "MoveExtent")
    engine::Vector3 Offset;                      // of the guide hand from the swing
    engine::Weak<engine::GameObject> PlayerParent;  // the seat the character sits on
    engine::Weak<engine::GameObject> MovePos, SwingPos;  // in front of the swing; on the seat
    engine::Weak<engine::AudioSource> AudioMusic, AudioBGMusic;  // swing music; park music
    engine::Weak<engine::GameObject> GuideHand, GuideSwing, SwingButton;  // hints; the jump-off button
    float rotateSpeed = 4;                       // turn towards MovePos, fraction a second
    // state
    bool IsMove = false;                         // on the way to the seat
    bool IsGuide = false;                        // standing at the swing
    bool IsOnSwing = false;
    engine::Vector2 TouchBegin;                  // pointer at the press
    double TouchBeginTime = 0;
    int CurrentStep = -1;                        // 1 to 3 on the way; -1 otherwise
    float ShakeTargetSpeed = 0, ShakeSpeed = 0;
    engine::Weak<engine::GameObject> PlayerTrans;  // the object tagged "Player"
    engine::Animator* PlayerAni = nullptr;
    engine::Rigidbody* Rigid = nullptr;
    PlayerMove* MoveSet = nullptr;

    SwingControl();
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // The swing was tapped: off to the seat.
    void ClickMove();
    // The jump-off button.
    void JumpDown();
    void Publish(engine::Fields& f) const override;

private:
    void FindPlayer();
    void Walk(float dt);
    void Flick();
    void Slow(float perFrame, float dt);
    void PlaceGuideHand();
    bool _pressed = false;   // state: a press on the swing waits for its release
};

}  // namespace Park
