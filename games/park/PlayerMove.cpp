/*
 * Splits the character's motion between two callbacks that share velocityCurrent. Update tests the
 * ground, takes the jump button, works out the vertical speed and turns the body; FixedUpdate
 * hands that speed, with the stick's forward speed, to the rigidbody. While walking, the vertical
 * speed is therefore this code's own sum, written over the body's at each physics step. _walking
 * gates both callbacks, so rides can take the character over and give it back.
 */
#include "games/park/PlayerMove.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Park {

PlayerMove::PlayerMove() {
    Bind("OnStepCall", &PlayerMove::OnStepCall);
    Bind("Show", &PlayerMove::Show);
}

void PlayerMove::Start() {
    playerAnimator = GetComponent<Animator>();
    rig = GetComponent<Rigidbody>();
    if (MeshRenders.empty()) MeshRenders = GetComponentsInChildren<MeshRenderer>(true);
}

void PlayerMove::Stop() {
    // The vertical speed is kept, so letting go of the stick in mid-jump doesn't cut the jump
    // short.
    if (rig) rig->SetVelocity({0, velocityCurrent, 0});
    if (playerAnimator) {
        playerAnimator->SetBool("Move", false);
        playerAnimator->SetFloat("MoveSpeed", 0);
    }
}

void PlayerMove::FixedUpdate() {
    if (!_walking || !rig) return;
    const Vector2 stick = TouchControls::stick();
    if (stick.x == 0 && stick.y == 0) {
        Stop();
        return;
    }
    if (playerAnimator) {
        playerAnimator->SetBool("Move", true);
        // A forward or backward push keeps its sign; with stick.y within 0.02 of zero the sideways
        // amount is used, so turning on the spot still gives a speed.
        playerAnimator->SetFloat("MoveSpeed", std::abs(stick.y) > 0.02f ? stick.y : std::abs(stick.x));
    }
    Vector3 ahead = transform().forward();
    ahead.y = 0;
    ahead = ahead.normalized();
    // In a jump that touches something the horizontal speed is dropped, so the body isn't driven
    // against it, while velocityCurrent still carries it up or down.
    MoveVec = (IsJump && IsForwardCollision) ? Vector3{} : ahead * (velocity * stick.y);
    rig->SetVelocity({MoveVec.x, velocityCurrent, MoveVec.z});
}

void PlayerMove::Update() {
    if (!_walking) return;
    // The ground test comes first, since Jump and the limit below both read currentlyGrounded.
    GroundCheck();
    if (TouchControls::GetButtonDown(1)) Jump();
    velocityLimit = currentlyGrounded ? -0.5f : -8.f;
    const float dt = Time::deltaTime();
    // A jump slows at a constant rate: with jumpVelocity 5 and jumpDecrease 3 it loses 15 units/s
    // each second, so it peaks after a third of a second. Otherwise the speed eases toward the
    // limit.
    if (IsJump && velocityCurrent > velocityLimit)
        velocityCurrent -= dt * jumpVelocity * jumpDecrease;
    else
        velocityCurrent = Mathf::Lerp(velocityCurrent, velocityLimit, (currentlyGrounded ? 5.f : 2.f) * dt);
    const Vector2 stick = TouchControls::stick();
    if (stick.x != 0 || stick.y != 0) {
        m_TurnAmount = stick.x * 100 * Time::fixedDeltaTime();
        transform().Rotate({0, m_TurnAmount, 0});
    }
}

// The first jump needs ground and a count of 0, the second needs air and a count of 1. Walking off
// an edge leaves the count at 0, so a press while falling does nothing.
void PlayerMove::Jump() {
    if (currentlyGrounded && JumpCount == 0) {
        IsJump = true;
        JumpCount = 1;
        velocityCurrent = jumpVelocity;
        jumpDecrease = 3;
        PlayOnce(JumpClip);
        if (playerAnimator) playerAnimator->SetTrigger("Jump");
        jumpTime = Time::time();
    } else if (!currentlyGrounded && JumpCount == 1) {
        JumpCount = 2;
        // With jumpVelocity 5 this starts at 7.5 and loses 22.5 a second: again a third of a
        // second to the peak, but higher.
        velocityCurrent = 1.5f * jumpVelocity;
        jumpDecrease = 4.5f;
        PlayOnce(JumpClip);
        if (playerAnimator) playerAnimator->SetTrigger("DoubleJump");
        ShowEffect(DustDoubleJump.get());
    }
}

std::array<Vector3, PlayerMove::kGroundLines> PlayerMove::GroundPoints(Vector3 at, Vector3 forward, Vector3 right,
                                                                        float r) {
    const Vector3 f = forward, b = forward * -1.f, rt = right, l = right * -1.f;
    std::array<Vector3, kGroundLines> points;
    size_t n = 0;
    points[n++] = at;
    for (float step : {r / 2, r}) {
        for (Vector3 d : {f, b, rt, l}) points[n++] = at + d * step;
        // The diagonal directions are sums of two unit vectors, so this factor applies along each
        // of them: for a radius of 0.2 an outer corner lies 0.15 along both, about 0.21 from the
        // centre.
        const float diagonal = step == r ? 0.75f * r : r / 2;
        for (Vector3 d : {f + rt, f + l, b + rt, b + l}) points[n++] = at + d * diagonal;
    }
    // The order asked for: centre, r/2 sides, r/2 diagonals, r sides, 3r/4 diagonals.
    return points;
}

void PlayerMove::GroundCheck() {
    const float r = maxGroundedRadius - 0.0075f;
    const Vector3 up = Vector3::up();
    bool hit = false;
    RaycastHit h;
    for (const Vector3& p : GroundPoints(transform().position(), transform().forward(), transform().right(), r))
        if (Physics::Linecast(p + up * maxGroundedHeight, p - up * maxGroundedDistance, h, noWaterCollisionLayers,
                              QueryTriggerInteraction::Ignore)) {
            hit = true;
            break;
        }
    if (!hit) {
        currentlyGrounded = false;
        if (playerAnimator) playerAnimator->SetBool("Grounded", false);
        return;
    }
    // Just after take-off the lines may still reach the ground being left; taking that for a
    // landing would clear IsJump and JumpCount and allow a fresh first jump in the air.
    if (Time::time() - jumpTime < kLandingGuard) return;
    // Must stay above the reset: IsJump is still set only at the first accepted hit after a jump,
    // so the dust shows once per landing.
    if (IsJump) ShowEffect(DustJump.get());
    IsJump = false;
    JumpCount = 0;
    currentlyGrounded = true;
    if (playerAnimator) playerAnimator->SetBool("Grounded", true);
}

void PlayerMove::OnCollisionEnter(const Collision&) {
    // Contacts are counted, so parting from one of two touching things leaves the flag on.
    ++_touching;
    IsForwardCollision = true;
}
void PlayerMove::OnCollisionStay(const Collision&) { IsForwardCollision = _touching > 0; }
void PlayerMove::OnCollisionExit(const Collision&) {
    _touching = std::max(0, _touching - 1);
    IsForwardCollision = _touching > 0;
}

void PlayerMove::Hide(bool hideControl) {
    for (MeshRenderer* m : MeshRenders)
        if (m) m->visible = false;
    if (hideControl) TouchControls::SetEnabled(false);
    // FixedUpdate stops writing the velocity once _walking is off, so the walking speed is cleared
    // here first.
    Stop();
    _walking = false;
}

void PlayerMove::Show() {
    for (MeshRenderer* m : MeshRenders)
        if (m) m->visible = true;
    TouchControls::SetEnabled(true);
    _walking = true;
}

void PlayerMove::SetWalking(bool on) {
    if (!on) Stop();
    _walking = on;
}

void PlayerMove::OnStepCall() { PlayOnce(MoveClip); }

void PlayerMove::PlayOnce(const std::shared_ptr<AudioClip>& clip) {
    if (AudioSource* a = AudioSet.get(); a && clip) a->PlayOneShot(clip);
}

void PlayerMove::ShowEffect(GameObject* effect) {
    if (!effect) return;
    effect->transform().SetPosition(transform().position());
    // Switching on an effect still active from last time would change nothing, so it is switched
    // off first.
    effect->SetActive(false);
    effect->SetActive(true);
}

void PlayerMove::Publish(Fields& f) const {
    f.Add("IsJump", IsJump);
    f.Add("JumpCount", JumpCount);
    f.Add("velocityCurrent", velocityCurrent);
    f.Add("currentlyGrounded", currentlyGrounded);
    f.Add("IsForwardCollision", IsForwardCollision);
    f.Add("walking", _walking);
}

}  // namespace Park
