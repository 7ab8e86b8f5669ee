/*
 * Turns a tap into a ride and back: Update casts a ray from the main camera through the press,
 * Board saves where the character stood and parents it to the seat, and Exit undoes this. HitObj
 * is both the seat and the riding flag, which PlayerIsBusy reads through riding(). Between Board
 * and Exit the rigidbody is kinematic and walking and controls are off.
 */
#include "games/park/RideControl.h"

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/input/Input.h"
#include "engine/input/TouchControls.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "games/park/ParkTags.h"
#include "games/park/PlayerMove.h"
#include "games/park/UIThemePark.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace Park {

RideControl::RideControl() { Bind("Exit", &RideControl::Exit); }

void RideControl::Start() { FindPlayer(); }

void RideControl::FindPlayer() {
    GameObject* player = GameObject::FindWithTag("Player");
    PlayerTrans = player;
    Rigid = player ? player->GetComponent<Rigidbody>() : nullptr;
    MoveSet = player ? player->GetComponent<PlayerMove>() : nullptr;
}

void RideControl::Update() {
    // A press over the interface is left to it, so a button doesn't also tap a seat behind it.
    if (!Input::GetMouseButtonDown(0) || PlayerPrefsKey::IsMouseOverUI()) return;
    Camera* eye = Camera::main();
    if (!eye) return;
    RaycastHit hit;
    if (!Physics::Raycast(eye->ScreenPointToRay(Input::mousePosition()), hit, kRayLength,
                          Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return;
    GameObject& seat = hit.collider->gameObject();
    // Only this ride's own seats: another ride's tap belongs to that ride.
    if (seat.tag != "GameController" || !seat.transform().IsChildOf(transform())) return;
    Board(seat);
}

void RideControl::Board(GameObject& seat) {
    // Looks again when the character or its PlayerMove was not found before, or the character has
    // gone since.
    if (!PlayerTrans.get() || !MoveSet) FindPlayer();
    GameObject* player = PlayerTrans.get();
    // Already riding (here or elsewhere) or on the way to the swing: where the child stood stays kept.
    if (!player || PlayerIsBusy()) return;
    // The body goes kinematic so that physics doesn't move the character off the seat.
    if (Rigid) {
        Rigid->isKinematic = true;
        Rigid->SetVelocity({});
    }
    if (MoveSet) MoveSet->SetWalking(false);
    TouchControls::SetEnabled(false);
    Transform& t = player->transform();
    // The world pose has to be saved before the parenting and seat offset below overwrite it.
    OriginalPos = t.position();
    OriginalRot = t.rotation();
    HideArrow();
    HitObj = &seat;
    t.SetParent(&seat.transform());
    t.localPosition = kSeatPosition;
    t.localRotation = Quaternion::Euler(kSeatRotation);
    if (GameObject* b = ExitButton.get()) b->SetActive(true);
    if (Ani) Ani->Play();
    if (AudioSource* a = AudioSet.get()) a->Play();
}

void RideControl::Exit() {
    // Without this guard a call with nobody riding would send the character to an old OriginalPos
    // and switch its controls on.
    if (!riding()) return;
    HitObj = nullptr;
    if (UIThemePark* park = UIThemePark::Instance.get()) park->PlayClickAudio();
    if (GameObject* player = PlayerTrans.get()) {
        Transform& t = player->transform();
        t.SetParent(nullptr);
        t.SetPosition(OriginalPos);
        t.SetRotation(OriginalRot);
    }
    if (Rigid) Rigid->isKinematic = false;
    if (MoveSet) MoveSet->SetWalking(true);
    TouchControls::SetEnabled(true);
    if (Ani) Ani->Stop();
    if (AudioSource* a = AudioSet.get()) a->Stop();
    if (GameObject* b = ExitButton.get()) b->SetActive(false);
    // The hint stays away after the first ride, as it went on boarding.
    HideArrow();
}

void RideControl::HideArrow() {
    if (Transform* arrow = transform().Find("Arrow")) arrow->gameObject().SetActive(false);
}

void RideControl::Publish(Fields& f) const {
    f.Add("IsRide", riding());
}

}  // namespace Park
