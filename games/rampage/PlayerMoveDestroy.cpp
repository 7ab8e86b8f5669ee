/*
 * Drives the monster by setting its body's velocity directly. Update probes the ground, reads the
 * buttons and works out the vertical speed; FixedUpdate joins that speed with the stick and writes
 * the result to the body. CheckGround runs first in Update because Jump and VerticalSpeed depend
 * on what it found. For the feet, FixedUpdate finds ground targets, and OnAnimatorIK later fits
 * pelvis and feet to the latest ones. PlayerGrowing overwrites the speeds and probe sizes at each
 * new level.
 */
#include "games/rampage/PlayerMoveDestroy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace DestroySpace {

void PlayerMoveDestroy::Awake() {
    _animator = GetComponent<Animator>();
    _body = GetComponent<Rigidbody>();
    if (!AudioSet) AudioSet = GetComponent<AudioSource>();
    if (!leftFootPath.empty()) _leftFoot = transform().Find(leftFootPath);
    if (!rightFootPath.empty()) _rightFoot = transform().Find(rightFootPath);
    velocityLimit = velocityLimitMax;
    Bind("OnStepCall", &PlayerMoveDestroy::OnStepCall);
}

void PlayerMoveDestroy::Update() {
    CheckGround();
    // A jump press wins over a swipe press in the same frame; the stomp is tested on its own.
    if (TouchControls::GetButtonDown(1))
        Jump();
    else if (TouchControls::GetButtonDown(2))
        Attack(1);
    if (TouchControls::GetButtonDown(3)) Attack(2);
    VerticalSpeed();
    Vector2 stick = TouchControls::stick();
    // Sideways stick turns the monster rather than moving it sideways; Move uses it just to choose
    // the animation.
    m_TurnAmount = stick.x;
    if (stick.x != 0 || stick.y != 0) transform().Rotate({0, stick.x * 100 * Time::fixedDeltaTime(), 0});
}

void PlayerMoveDestroy::FixedUpdate() {
    Vector2 stick = TouchControls::stick();
    Move(stick.x, stick.y);
    if (enableFeetIK && _animator) {
        FootTarget(_right, _rightFoot);
        FootTarget(_left, _leftFoot);
    }
}

void PlayerMoveDestroy::CheckGround() {
    DetermineGround& g = GroundedData;
    Transform& t = transform();
    Vector3 p = t.position();
    Vector3 f = t.forward(), r = t.right();
    // Worked out anew on each probe, so a change of size by PlayerGrowing or a tilt of the monster
    // counts at once.
    g.maxGroundedHeight2 = t.up() * g.maxGroundedHeight;
    g.maxGroundedRadius2 = g.maxGroundedRadius - 0.0075f;
    g.maxGroundedDistanceDown = Vector3{0, -1, 0} * g.maxGroundedDistance;
    bool hit = false;
    RaycastHit h;
    // One hit is enough for ground, so the order affects how many lines are cast but not the
    // answer.
    for (const Vector3& o : g.Offsets(f, r))
        if (Physics::Linecast(p + o + g.maxGroundedHeight2, p + o + g.maxGroundedDistanceDown, h, g.CollisionLayers,
                              QueryTriggerInteraction::Ignore)) {
            hit = true;
            break;
        }
    // Walking off an edge ends here with IsJump still false, and Jump then refuses to start in the
    // air.
    if (!hit) {
        g.currentlyCollision = false;
        if (_animator) _animator->SetBool("Grounded", false);
        return;
    }
    // Without this wait the probe would end the jump in its first frames. The ground flag keeps
    // its old value meanwhile, so a second jump is refused until a later probe finds no ground.
    if (IsJump && Time::time() - jumpTime < 0.2) return;  // the ground under a take-off
    if (IsJump) ShowDust(DustJump);
    IsJump = false;
    JumpCount = 0;
    g.currentlyCollision = true;
    if (_animator) _animator->SetBool("Grounded", true);
}

void PlayerMoveDestroy::Jump() {
    auto sound = [this] {
        if (AudioSet && JumpClip) AudioSet->PlayOneShot(JumpClip);
    };
    // The first jump needs ground and a count of 0; the second needs the air and a count of 1.
    // Landing resets the count in CheckGround.
    if (!IsJump) {
        if (!GroundedData.currentlyCollision || JumpCount != 0) return;
        IsJump = true;
        JumpCount = 1;
        velocityCurrent = jumpVelocity;
        // With jumpVelocity 10 the speed drops by 30 a second, so the rise lasts a third of a
        // second.
        jumpDecrease = 3;
        sound();
        if (_animator) _animator->SetTrigger("Jump");
        jumpTime = float(Time::time());
        return;
    }
    if (GroundedData.currentlyCollision || JumpCount != 1) return;
    JumpCount = 2;
    // With jumpVelocity 10 this starts at 15 and drops by 45 a second: higher, but again a third
    // of a second to the top.
    velocityCurrent = 1.5f * jumpVelocity;
    jumpDecrease = 4.5f;
    sound();
    if (_animator) _animator->SetTrigger("DoubleJump");
    ShowDust(DustDoubleJump);
}

void PlayerMoveDestroy::Attack(int type) {
    // The next state is checked too, so a press during the blend into an attack does not trigger
    // another.
    if (_animator && (_animator->GetCurrentAnimatorStateInfo(0).IsTag("Attack") ||
                      _animator->GetNextAnimatorStateInfo(0).IsTag("Attack")))
        return;
    const auto& clip = type == 1 ? AttackClip : AttackDownClip;
    if (AudioSet && clip) AudioSet->PlayOneShot(clip);
    // This just starts the animation; the hit comes when the animation calls
    // PlayerAttack::AttackCall.
    if (_animator) _animator->SetTrigger(type == 1 ? "Attack" : "AttackDown");
}

void PlayerMoveDestroy::OnStepCall(int tyep) {
    const auto& clip = tyep == 1 ? MoveClip : MoveClip2;
    if (AudioSet && clip) AudioSet->PlayOneShot(clip);
}

void PlayerMoveDestroy::VerticalSpeed() {
    bool grounded = GroundedData.currentlyCollision;
    // The limits are downward speeds. At level 2 the table gives -1.5 on the ground, which keeps
    // the body pressed to it, and -10 in the air.
    float limit = grounded ? velocityLimitMin : velocityLimitMax;
    velocityLimit = limit;
    float dt = Time::deltaTime();
    // A jump loses speed at a steady rate until it reaches the limit. Otherwise the speed eases to
    // the limit: at 0.02 s a frame by a tenth of the gap on the ground and by 0.04 of it in the
    // air.
    if (velocityCurrent > limit && IsJump)
        velocityCurrent -= dt * jumpVelocity * jumpDecrease;
    else
        velocityCurrent = Mathf::Lerp(velocityCurrent, limit, std::min((grounded ? 5.f : 2.f) * dt, 1.f));
}

void PlayerMoveDestroy::Move(float h, float v) {
    if (h == 0 && v == 0) {
        // Sideways speed is set to 0, so releasing the stick stops the monster at once, while a
        // jump or fall goes on.
        MoveVec = {0, velocityCurrent, 0};
        if (_body) _body->SetVelocity(MoveVec);
        if (_animator) {
            _animator->SetBool("Move", false);
            _animator->SetFloat("MoveSpeed", 0);
        }
        return;
    }
    if (_animator) {
        _animator->SetBool("Move", true);
        // Forward stick sets the animation speed, negative when backing up; when turning almost on
        // the spot, the strength of the turn does.
        _animator->SetFloat("MoveSpeed", std::fabs(v) > 0.02f ? v : std::fabs(h));
    }
    // In a jump with something ahead the forward part is dropped and the vertical speed kept.
    Vector3 ahead = (IsJump && IsForwardCollision) ? Vector3{} : transform().forward() * (velocity * v);
    MoveVec = {ahead.x, velocityCurrent, ahead.z};
    if (_body) _body->SetVelocity(MoveVec);
}

void PlayerMoveDestroy::ShowDust(ParticleSystem* dust) {
    if (!dust) return;
    dust->transform().SetPosition(transform().position());
    dust->Play();
}

void PlayerMoveDestroy::FootTarget(Foot& foot, Transform* bone) {
    if (!bone) return;
    foot.probe = bone->position();
    // The ray starts at a fixed height above the monster's origin, not at the bone, so a foot
    // lifted by the animation does not move the start up. The same height is added to the ray's
    // length, which therefore ends raycastDownDistance below the origin.
    foot.probe.y = transform().position().y + heightFromGroundRaycast;
    RaycastHit hit;
    if (Physics::Raycast(foot.probe, Vector3{0, -1, 0}, hit, raycastDownDistance + heightFromGroundRaycast,
                         environmentLayer, QueryTriggerInteraction::Ignore)) {
        foot.target = foot.probe;
        foot.target.y = hit.point.y + pelvisOffset;
        // Tilts the monster's own rotation by the slope, so the sole lies along the ground.
        foot.rotation = Quaternion::FromToRotation(Vector3::up(), hit.normal) * transform().rotation();
        return;
    }
    // Zero stands for no ground found; MovePelvis and MoveFoot both test for it.
    foot.target = {};
}

void PlayerMoveDestroy::OnAnimatorIK(int) {
    if (!_animator || !enableFeetIK) return;
    MovePelvis();
    struct Side {
        AvatarIKGoal goal;
        Foot* foot;
        const std::string* curve;
    };
    for (const Side& s : {Side{AvatarIKGoal::RightFoot, &_right, &rightFootAnimVariableName},
                          Side{AvatarIKGoal::LeftFoot, &_left, &leftFootAnimVariableName}}) {
        _animator->SetIKPositionWeight(s.goal, 1);
        // The animation's curve sets how far the foot follows the slope at each moment.
        if (useProIkFeature) _animator->SetIKRotationWeight(s.goal, _animator->GetFloat(*s.curve));
        MoveFoot(s.goal, *s.foot);
    }
}

void PlayerMoveDestroy::MovePelvis() {
    Vector3 zero;
    // Without both targets or an earlier height there is nothing to ease from, so the height is
    // just remembered for the next pass.
    if (_right.target == zero || _left.target == zero || _lastPelvisY == 0) {
        _lastPelvisY = _animator->bodyPosition().y;
        return;
    }
    float origin = transform().position().y;
    // The lower foot decides: offsets of 0.1 and -0.3 give -0.3, and the body sinks until that
    // foot can reach.
    float offset = std::min(_left.target.y - origin, _right.target.y - origin);
    Vector3 moved = _animator->bodyPosition() + Vector3::up() * offset;
    moved.y = Mathf::Lerp(_lastPelvisY, moved.y, pelvisUpAndDownSpeed);
    _animator->SetBodyPosition(moved);
    _lastPelvisY = _animator->bodyPosition().y;
}

void PlayerMoveDestroy::MoveFoot(AvatarIKGoal goal, Foot& foot) {
    Vector3 goalAt = _animator->GetIKPosition(goal);
    if (!(foot.target == Vector3{})) {
        Transform& t = transform();
        Vector3 local = t.InverseTransformPoint(goalAt);
        Vector3 target = t.InverseTransformPoint(foot.target);
        float y = Mathf::Lerp(foot.lastY, target.y, feetToIkPositionSpeed);
        // The ground height is added to the animated height, not put in its place, so the lift of
        // a step survives. It is eased through lastY: from 0 towards 0.2 at a speed of 0.5, it
        // goes 0.1, then 0.15.
        local.y += y;
        foot.lastY = y;
        goalAt = t.TransformPoint(local);
        _animator->SetIKRotation(goal, foot.rotation);
    }
    // Without a ground target this writes the animated position back unchanged.
    _animator->SetIKPosition(goal, goalAt);
}

void PlayerMoveDestroy::Publish(Fields& f) const {
    f.Add("velocity", velocity);
    f.Add("jumpVelocity", jumpVelocity);
    f.Add("velocityCurrent", velocityCurrent);
    f.Add("velocityLimit", velocityLimit);
    f.Add("velocityLimitMax", velocityLimitMax);
    f.Add("velocityLimitMin", velocityLimitMin);
    f.Add("jumpDecrease", jumpDecrease);
    f.Add("IsJump", IsJump);
    f.Add("JumpCount", JumpCount);
    f.Add("IsForwardCollision", IsForwardCollision);
    f.Add("currentlyCollision", GroundedData.currentlyCollision);
    f.Add("maxGroundedRadius", GroundedData.maxGroundedRadius);
    f.Add("maxGroundedHeight", GroundedData.maxGroundedHeight);
    f.Add("maxGroundedDistance", GroundedData.maxGroundedDistance);
    f.Add("m_TurnAmount", m_TurnAmount);
}

}  // namespace DestroySpace
