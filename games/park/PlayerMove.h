#pragma once
// The walking character of the park: the on-screen stick walks it along its
// facing and turns it, button 1 jumps (twice before landing), seventeen short
// line tests under its feet tell whether it stands on the ground. Rides hide it
// (Hide) and bring it back (Show); its walk animation calls OnStepCall at each step.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"

namespace engine {
class Animator;
class AudioSource;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace Park {

class PlayerMove : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(PlayerMove)
public:
    static constexpr float kLandingGuard = 0.2f;   // seconds after a jump in which a hit is no landing
    static constexpr int kGroundLines = 17;

    // content
    float velocity = 10;                  // walking speed at full stick (units/s)
    float jumpVelocity = 5;               // upward speed of a jump
    engine::Weak<engine::GameObject> DustJump, DustDoubleJump;  // landing dust, double-jump puff
    engine::Weak<engine::AudioSource> AudioSet;                 // footsteps and jumps
    std::shared_ptr<engine::AudioClip> MoveClip, JumpClip;
    std::vector<engine::MeshRenderer*> MeshRenders;             // empty: every renderer below it
    int noWaterCollisionLayers = ~((1 << 2) | (1 << 4) | (1 << 8));  // what counts as ground
    float maxGroundedRadius = 0.2f, maxGroundedHeight = 0.2f, maxGroundedDistance = 0.2f;

    // state
    engine::Animator* playerAnimator = nullptr;
    engine::Rigidbody* rig = nullptr;
    float velocityCurrent = 0;            // vertical speed
    float velocityLimit = -8;             // vertical speed aimed at
    float jumpDecrease = 2;               // how fast a jump slows
    double jumpTime = 0;                  // game time of the last jump
    bool IsJump = false;
    int JumpCount = 0;
    bool IsForwardCollision = false;      // the body touches something
    bool currentlyGrounded = true;
    engine::Vector3 MoveVec;
    float m_TurnAmount = 0;

    PlayerMove();
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionStay(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;

    void Jump();
    // Every renderer off, the controls off too with `hideControl`, standing still, walking off.
    void Hide(bool hideControl);
    // Renderers, controls and walking on.
    void Show();
    // Walking on or off without hiding (tap rides, the swing).
    void SetWalking(bool on);
    bool walking() const { return _walking; }
    // Stops the body: no walking speed, "Move" off, "MoveSpeed" 0.
    void Stop();
    void OnStepCall();
    // The starting points of the ground lines, in the order they are tested.
    static std::array<engine::Vector3, kGroundLines> GroundPoints(engine::Vector3 at, engine::Vector3 forward,
                                                                  engine::Vector3 right, float radius);
    void Publish(engine::Fields& f) const override;

private:
    void GroundCheck();
    void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
    void ShowEffect(engine::GameObject* effect);
    bool _walking = true;   // state: the stick and jumps move it
    int _touching = 0;      // state: contacts going on
};

}  // namespace Park
