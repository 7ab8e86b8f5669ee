/*
 * Moves the bird and carries the camera after it. Update flies and tilts the body from
 * turnDirection, which is set from outside; LateUpdate then bends the limbs and brings the camera
 * to the new position. Hits go to the game controller as messages, and Die hands the movement over
 * from Update to the physics body.
 */
#include "games/skyflight/SFGPlayerControls.h"

#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "games/skyflight/SFGGameController.h"

using namespace engine;

namespace SkyFlightGame {

namespace {
constexpr float kFlapChance = 0.8f;   // a draw above this restarts the wing beat
constexpr float kRemoveAfter = 2;     // seconds a dead bird stays
}  // namespace

SFGPlayerControls::SFGPlayerControls() {
    Bind("GetControl", &SFGPlayerControls::GetControl);
    Bind("LoseControl", &SFGPlayerControls::LoseControl);
    Bind("RightStickDown", &SFGPlayerControls::RightStickDown);
    Bind("RightStickUp", &SFGPlayerControls::RightStickUp);
    Bind("Die", &SFGPlayerControls::Die);
}

void SFGPlayerControls::Start() {
    thisTransform = &transform();
    gameController = GameObject::FindObjectOfType<SFGGameController>();
}

void SFGPlayerControls::Update() {
    if (gameController && gameController->isPaused) return;
    const float dt = Time::deltaTime();
    // Once dead, the falling body moves the bird.
    if (!isDead)
        transform().Translate(Vector3(turnDirection.x * turnSpeed, turnDirection.y * turnSpeed, moveSpeed) * dt, true);
    // Drawn every frame, so about one frame in five restarts the beat. The isDead check keeps
    // "Flap" from replacing "Die".
    if (Random::value() > kFlapChance)
        if (auto* anim = GetComponent<Animation>(); anim && !isDead) {
            anim->Rewind("Flap");
            anim->Play("Flap");
        }
    // Full steer to the right rolls the body by -30 degrees, full steer up lifts the nose by 30.
    // Without control the last tilt stays.
    if (inControl) transform().SetLocalEulerAngles({-turnAngle * turnDirection.y, 0, -turnAngle * turnDirection.x});
}

void SFGPlayerControls::LateUpdate() {
    // Half of turnSpeed serves as an angle: 20 gives 10 degrees at full steer.
    const float bend = -0.5f * turnSpeed;
    for (Transform* limb : limbsThatTurn)
        if (limb) limb->SetLocalEulerAngles({bend * turnDirection.x, bend * turnDirection.y, bend * turnDirection.x});
    if (!cameraObject) return;
    // Only the position is copied, so the view doesn't roll with the bird. The rig's first child
    // must be the camera, which turns slightly into the steering.
    cameraObject->SetPosition(transform().position());
    if (Transform* view = cameraObject->childCount() > 0 ? cameraObject->GetChild(0) : nullptr)
        view->SetLocalEulerAngles({bend * turnDirection.y, -bend * turnDirection.x, 0});
}

void SFGPlayerControls::OnTriggerEnter(Collider&) {
    if (gameController && !isDead) gameController->gameObject().SendMessage("HitObstacle");
}

void SFGPlayerControls::RightStickDown() {
    rightStickPosition = Input::mousePosition();
    rightStickDown = true;
}

void SFGPlayerControls::RightStickUp() { rightStickDown = false; }

void SFGPlayerControls::Die() {
    // A second call would push the body again and send another "GameOver".
    if (isDead) return;
    inControl = false;
    isDead = true;
    if (deathEffect) deathEffect->SetActive(true);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->useGravity = true;
        // A kinematic body ignores forces, so this must come before the impulses. They carry the
        // bird on forwards, as Update no longer moves it.
        body->isKinematic = false;
        body->AddForce(Vector3::forward() * moveSpeed, ForceMode::Impulse);
        body->AddTorque(Vector3::right() * moveSpeed, ForceMode::Impulse);
        body->AddTorque(Vector3::forward() * moveSpeed, ForceMode::Impulse);
    }
    if (auto* anim = GetComponent<Animation>()) anim->Play("Die");
    if (gameController) gameController->gameObject().SendMessage("GameOver", 1.f);
    // LateUpdate stops following, so the camera stays where the bird died while it falls.
    cameraObject = nullptr;
    Destroy(&gameObject(), kRemoveAfter);
}

void SFGPlayerControls::Publish(Fields& f) const {
    f.Add("turnDirection", Fields::Format(turnDirection.x) + " " + Fields::Format(turnDirection.y));
    f.Add("moveSpeed", moveSpeed);
    f.Add("inControl", inControl);
    f.Add("isDead", isDead);
}

}  // namespace SkyFlightGame
