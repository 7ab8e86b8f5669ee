/*
 * Runs the swing as a small state machine, from approach to jumping down. The trigger zone shows
 * the hint, and ClickMove takes the character over and starts CurrentStep at 1. Walk, called each
 * frame while IsMove is set, carries it through approaching, turning and sitting, then swaps
 * IsMove for IsOnSwing. While it sits, Flick turns swipes into ShakeTargetSpeed; Slow drains that
 * and eases ShakeSpeed after it, and Update feeds the result to ItemAni. JumpDown hands the
 * character back.
 */
#include "games/park/SwingControl.h"

#include <algorithm>
#include <cmath>

#include "character/stories/MoveKingKongHand.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "games/park/MixingCameraBlend.h"
#include "games/park/ParkTags.h"
#include "games/park/PlayerMove.h"
#include "games/park/UIThemePark.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace Park {

namespace {
void SetShown(const Weak<GameObject>& g, bool on) {
    if (GameObject* o = g.get()) o->SetActive(on);
}
// A missing object gives the fallback; Walk passes the character's own position, so the distance
// is 0 and the sequence doesn't wait for a target that isn't there.
Vector3 PositionOf(const Weak<GameObject>& g, Vector3 otherwise) {
    const GameObject* o = g.get();
    return o ? o->transform().position() : otherwise;
}
}  // namespace

SwingControl::SwingControl() {
    Bind("ClickMove", &SwingControl::ClickMove);
    Bind("JumpDown", &SwingControl::JumpDown);
}

void SwingControl::Start() { FindPlayer(); }

void SwingControl::FindPlayer() {
    GameObject* player = GameObject::FindWithTag("Player");
    PlayerTrans = player;
    PlayerAni = player ? player->GetComponent<Animator>() : nullptr;
    Rigid = player ? player->GetComponent<Rigidbody>() : nullptr;
    MoveSet = player ? player->GetComponent<PlayerMove>() : nullptr;
    // A hand control already set is kept; only an empty one is filled from the character.
    if (player && !HandControl.get()) HandControl = player->GetComponent<MoveKingKongHand>();
}

void SwingControl::OnTriggerEnter(Collider& other) {
    // The sequence itself can carry the character across the zone, so touches during the walk or
    // the ride are ignored and the hint stays hidden.
    if (!PlayerOf(other) || IsMove || IsOnSwing) return;
    IsGuide = true;
    SetShown(GuideHand, true);
}

void SwingControl::OnTriggerExit(Collider& other) {
    if (!PlayerOf(other) || IsMove || IsOnSwing) return;
    IsGuide = false;
    SetShown(GuideHand, false);
}

void SwingControl::PlaceGuideHand() {
    GameObject* hand = GuideHand.get();
    if (!hand) return;
    const Vector3 at = transform().position() + Offset;
    hand->transform().SetPosition(at);
    if (const Camera* eye = Camera::main()) {
        // Points from the camera to the hand, so the hand's forward faces away from the viewer.
        // With the two at the same spot there is no direction, and the rotation is left alone.
        const Vector3 away = at - eye->transform().position();
        if (away.sqrMagnitude() > 1e-6f) hand->transform().SetRotation(Quaternion::LookRotation(away.normalized()));
    }
}

void SwingControl::ClickMove() {
    if (IsMove || IsOnSwing) return;
    if (!PlayerTrans.get()) FindPlayer();
    // PlayerIsBusy also reads this swing's IsMove, so the flag may be set only after this check;
    // set earlier, it would make the swing refuse its own click.
    if (!PlayerTrans.get() || PlayerIsBusy()) return;
    SetShown(GuideHand, false);
    if (UIThemePark* park = UIThemePark::Instance.get()) park->PlayClickAudio();
    IsMove = true;
    if (Rigid) {
        // Walk moves the transform directly, so physics must not move the body at the same time.
        Rigid->isKinematic = true;
        Rigid->SetVelocity({});
    }
    if (MoveSet) MoveSet->SetWalking(false);
    TouchControls::SetEnabled(false);
    if (CameraBlend) CameraBlend->CurrentCamera = 1;
    CurrentStep = 1;
    // Comes after SetWalking(false), whose Stop clears both parameters. With walking off
    // PlayerMove no longer sets them, so the walk animation is driven from here.
    if (PlayerAni) {
        PlayerAni->SetBool("Move", true);
        PlayerAni->SetFloat("MoveSpeed", 1);
    }
}

void SwingControl::Walk(float dt) {
    GameObject* player = PlayerTrans.get();
    if (!player) return;
    Transform& t = player->transform();
    const Vector3 at = t.position();
    switch (CurrentStep) {
        case 1: {
            const Vector3 target = PositionOf(MovePos, at);
            // Covers a share of the remaining distance each frame: a fifth at a dt of 0.05. The
            // approach slows as it nears, so kArrive has to end it, and Clamp01 keeps a long frame
            // from overshooting.
            t.SetPosition(Vector3::Lerp(at, target, Mathf::Clamp01(4 * dt)));
            Vector3 ahead = target - at;
            // Height is left out of the facing, so the character stays upright when the target is
            // higher or lower.
            ahead.y = 0;
            if (ahead.sqrMagnitude() > 1e-6f)
                t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::LookRotation(ahead.normalized()),
                                                Mathf::Clamp01(rotateSpeed * dt)));
            if (Vector3::Distance(t.position(), target) < kArrive) CurrentStep = 2;
            break;
        }
        case 2:
            t.SetRotation(Quaternion::Slerp(t.rotation(), Quaternion::identity(), Mathf::Clamp01(4 * dt)));
            // The shortest way round: a turn that ends at 359.9 degrees faces 0 too.
            if (std::abs(Mathf::DeltaAngle(t.eulerAngles().y, 0)) <= kFacing) {
                // The jump animation starts as step 3 takes over, which closes on the seat at
                // twice the rate of step 1.
                if (PlayerAni) {
                    PlayerAni->SetBool("Move", false);
                    PlayerAni->SetTrigger("Jump");
                }
                CurrentStep = 3;
            }
            break;
        case 3: {
            const Vector3 target = PositionOf(SwingPos, at);
            t.SetPosition(Vector3::Lerp(at, target, Mathf::Clamp01(8 * dt)));
            // Everything below this runs once, on arrival; until then the step repeats each frame.
            if (Vector3::Distance(t.position(), target) >= kArrive) break;
            if (MoveKingKongHand* hands = HandControl.get()) hands->IsSetIK = true;
            if (GameObject* seat = PlayerParent.get()) t.SetParent(&seat->transform());
            IsOnSwing = true;
            IsMove = false;
            CurrentStep = -1;
            SetShown(GuideSwing, true);
            SetShown(SwingButton, true);
            if (AudioSource* m = AudioMusic.get()) m->Play();
            if (AudioSource* m = AudioBGMusic.get()) m->Stop();
            break;
        }
        default:
            break;
    }
}

void SwingControl::Flick() {
    if (Input::GetMouseButtonDown(0) && !PlayerPrefsKey::IsMouseOverUI()) {
        SetShown(GuideSwing, false);
        TouchBegin = Input::mousePosition();
        TouchBeginTime = Time::time();
        _pressed = true;
    }
    // A release counts only after a press that began off the interface during this ride, so
    // letting go of a button isn't taken for a swipe.
    if (!Input::GetMouseButtonUp(0) || !_pressed) return;
    _pressed = false;
    // At least a frame's time: a press and release with no game time between still gives a finite speed.
    const double held = std::max(Time::time() - TouchBeginTime, double(Time::unscaledDeltaTime()));
    if (held <= 0) return;
    // Only sideways travel counts, in either direction: 3 times kFlickPixels in half a second
    // gives 6. The result replaces the old target, so a tap without sideways travel sets 0 and
    // Slow then stops the swing.
    ShakeTargetSpeed = float(std::abs(Input::mousePosition().x - TouchBegin.x) / kFlickPixels / held);
}

// The target falls by a fixed amount per call while ShakeSpeed eases toward it, so a swipe builds
// up and then fades. Once the target is 0 or less, the next call cuts ShakeSpeed to 0 instead of
// easing it below zero.
void SwingControl::Slow(float perFrame, float dt) {
    if (ShakeTargetSpeed > 0) {
        ShakeTargetSpeed -= perFrame;
        ShakeSpeed = Mathf::Lerp(ShakeSpeed, ShakeTargetSpeed, Mathf::Clamp01(2 * dt));
    } else {
        ShakeSpeed = 0;
    }
}

void SwingControl::Update() {
    const float dt = Time::deltaTime();
    if (IsGuide) PlaceGuideHand();
    if (IsMove) Walk(dt);
    if (IsOnSwing) Flick();
    // Slow's subtraction doesn't depend on dt, so without this check a paused game would go on
    // draining the target.
    if (Time::timeScale() > 0) Slow(IsOnSwing || IsMove ? kRideSlowing : kIdleSlowing, dt);
    if (ItemAni) {
        ItemAni->SetFloat("MoveSpeed", ShakeSpeed);
        ItemAni->SetFloat("MoveExtent", ShakeSpeed);
    }
}

void SwingControl::JumpDown() {
    if (!IsOnSwing) return;
    IsOnSwing = false;
    _pressed = false;
    if (UIThemePark* park = UIThemePark::Instance.get()) park->PlayClickAudio();
    if (GameObject* player = PlayerTrans.get()) {
        Transform& t = player->transform();
        // Only the yaw is kept: the tilt picked up from the seat is dropped, so the character
        // stands upright facing the same way.
        const float yaw = t.eulerAngles().y;
        t.SetParent(nullptr);
        t.SetRotation(Quaternion::Euler(0, yaw, 0));
    }
    if (Rigid) Rigid->isKinematic = false;
    if (MoveSet) MoveSet->SetWalking(true);
    TouchControls::SetEnabled(true);
    if (CameraBlend) CameraBlend->CurrentCamera = 0;
    if (PlayerAni) PlayerAni->SetTrigger("DoubleJump");
    if (MoveKingKongHand* hands = HandControl.get()) hands->IsSetIK = false;
    // OnTriggerEnter was ignored during the ride, so the hint is brought back here; OnTriggerExit
    // takes it away once the character walks out of the zone.
    IsGuide = true;
    SetShown(GuideHand, true);
    SetShown(SwingButton, false);
    // The swipe hint belongs to the ride: it goes with the child who leaves without swinging.
    SetShown(GuideSwing, false);
    if (AudioSource* m = AudioMusic.get()) m->Stop();
    if (AudioSource* m = AudioBGMusic.get()) m->Play();
}

void SwingControl::Publish(Fields& f) const {
    f.Add("CurrentStep", CurrentStep);
    f.Add("IsOnSwing", IsOnSwing);
    f.Add("IsMove", IsMove);
    f.Add("IsGuide", IsGuide);
    f.Add("ShakeSpeed", ShakeSpeed);
    f.Add("ShakeTargetSpeed", ShakeTargetSpeed);
}

}  // namespace Park
