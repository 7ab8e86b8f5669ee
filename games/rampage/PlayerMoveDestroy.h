#pragma once
// The monster's locomotion: a ground probe of 17 lines, jump and double jump,
// the swipe and stomp (through its animator), vertical speed, turning with the
// stick's sideways axis and walking along its facing, its velocity set every
// physics step, and feet placed on the ground in the animator's IK pass.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "games/rampage/DetermineGround.h"

namespace DestroySpace {

class PlayerMoveDestroy : public engine::Component, public engine::CollisionListener, public engine::AnimatorIKHandler {
    ENGINE_TYPE(PlayerMoveDestroy)
public:
    // content (the growth replaces the speeds and the probe at each level)
    float velocity = 10;              // walking speed at full stick
    float jumpVelocity = 5;           // upward speed at the start of a jump
    float velocityLimitMax = -8;      // vertical speed aimed at in the air
    float velocityLimitMin = -0.5f;   // vertical speed aimed at on the ground
    engine::ParticleSystem* DustJump = nullptr;        // on landing
    engine::ParticleSystem* DustDoubleJump = nullptr;  // on the double jump
    engine::AudioSource* AudioSet = nullptr;
    std::shared_ptr<engine::AudioClip> MoveClip, MoveClip2, JumpClip, AttackClip, AttackDownClip;
    bool enableFeetIK = true;                 // place the feet on the ground
    float heightFromGroundRaycast = 1.14f;    // foot rays start this far above the origin
    float raycastDownDistance = 1.5f;         // and reach this far below it (plus the above)
    int environmentLayer = 1;                 // what the foot rays hit
    float pelvisOffset = 0;
    float pelvisUpAndDownSpeed = 0.28f;
    float feetToIkPositionSpeed = 0.5f;
    std::string leftFootAnimVariableName = "LeftFootCurve", rightFootAnimVariableName = "RightFootCurve";
    bool useProIkFeature = false;             // also turn the feet to the slope
    std::string leftFootPath, rightFootPath;  // the foot parts below the monster
    DetermineGround GroundedData;
    // state
    float velocityCurrent = 0;       // the current vertical speed
    float velocityLimit = -8;        // the vertical speed aimed at now
    float jumpDecrease = 2;          // how fast a jump's rise slows
    float jumpTime = 0;              // game time the last jump began
    bool IsJump = false;
    int JumpCount = 0;               // jumps since the last landing
    bool IsForwardCollision = false; // the body touches something
    engine::Vector3 MoveVec;         // the velocity given in the last physics step
    float m_TurnAmount = 0;

    // Button 1 pressed: a jump, or in the air the double jump.
    void Jump();
    // Swipe (1) or stomp (2), unless an "Attack" state plays or comes.
    void Attack(int type);
    // A footstep of the walk clip: 1 the first sound, others the second.
    void OnStepCall(int tyep);
    // The 17-line probe; sets `currentlyCollision` and the "Grounded" flag.
    void CheckGround();
    // The body's velocity from the stick (h sideways, v forwards).
    void Move(float h, float v);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnAnimatorIK(int layerIndex) override;
    void OnCollisionEnter(const engine::Collision&) override { IsForwardCollision = true; }
    void OnCollisionStay(const engine::Collision&) override { IsForwardCollision = true; }
    void OnCollisionExit(const engine::Collision&) override { IsForwardCollision = false; }
    void Publish(engine::Fields& f) const override;

private:
    struct Foot {
        engine::Vector3 probe, target;   // where its ray starts; its goal (zero: none)
        engine::Quaternion rotation;
        float lastY = 0;                 // kept height in the monster's space
    };
    void VerticalSpeed();
    void FootTarget(Foot& foot, engine::Transform* bone);
    void MoveFoot(engine::AvatarIKGoal goal, Foot& foot);
    void MovePelvis();
    void ShowDust(engine::ParticleSystem* dust);

    engine::Animator* _animator = nullptr;
    engine::Rigidbody* _body = nullptr;
    engine::Transform* _leftFoot = nullptr;
    engine::Transform* _rightFoot = nullptr;
    Foot _left, _right;
    float _lastPelvisY = 0;
};

}  // namespace DestroySpace
