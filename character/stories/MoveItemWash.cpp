/*
 * Lets the player drag a sponge, polling the mouse button in Update. A press on the sponge calls
 * Take, holding calls Follow, and letting go calls Release, which finishes the story. IsTaken
 * separates these states, so a button released before the sponge was taken changes nothing. No
 * timer ends this story.
 */
#include "character/stories/MoveItemWash.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kRayLength = 100;
constexpr float kMinX = -0.6f, kMaxX = 0.6f, kMinY = 1.8f, kMaxY = 2.5f;  // where the sponge may go
}  // namespace

MoveItemWash::MoveItemWash() {
    MovesCharacter = true;
    TakesTouches = true;
}

void MoveItemWash::Awake() {
    StoryMember::Awake();
    // The drag moves the sponge, so its starting place is kept for the next StoryStart.
    if (engine::GameObject* g = ChildItem.get()) _itemHome = g->transform().position();
}

void MoveItemWash::StoryStart() {
    IsTaken = false;
    if (engine::GameObject* g = ChildItem.get()) g->transform().SetPosition(_itemHome);
    Show(ChildItem, true);
    Show(GuideHand, true);
    Show(Effect, false);
    if (PlayerAniController* c = character()) c->isMove = true;
}

void MoveItemWash::Update() {
    if (!IsMove) return;
    if (engine::Input::GetMouseButton(0)) {
        // Tried on every frame the button is held, so a pointer that slides onto the sponge takes
        // it as well.
        if (!IsTaken) Take();
        else Follow();
    } else if (IsTaken) {
        Release();
    }
}

void MoveItemWash::Take() {
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(engine::Input::mousePosition()), hit, kRayLength) ||
        hit.name() != "Wash")
        return;
    IsTaken = true;
    Show(Effect, true);
    Show(GuideHand, false);
    SetCharacterBool("Wash", true);
    if (engine::AudioSource* a = WashAudio.get()) a->Play();
    After(BodyEffectDelay, [this] { ShowBodyEffect(true); });
}

void MoveItemWash::Follow() {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* sponge = ChildItem.get();
    if (!camera || !sponge) return;
    // A screen point has no depth of its own. Using the sponge's current depth keeps it from
    // jumping towards or away from the camera.
    float depth = camera->WorldToScreenPoint(sponge->transform().position()).z;
    engine::Vector2 p = engine::Input::mousePosition();
    engine::Vector3 at = camera->ScreenToWorldPoint({p.x, p.y, depth});
    // Pointers outside the area leave the sponge at its edge: x 0.9 becomes 0.6 and y 1.2 becomes
    // 1.8.
    at.x = std::clamp(at.x, kMinX, kMaxX);
    at.y = std::clamp(at.y, kMinY, kMaxY);
    sponge->transform().SetPosition(at);
}

void MoveItemWash::Release() {
    Finish();
    IsTaken = false;
    SetCharacterBool("Wash", false);
    Show(Effect, false);
    Show(ChildItem, false);
    if (engine::AudioSource* a = WashAudio.get()) a->Stop();
    if (PlayerAniController* c = character()) {
        c->isMove = false;
        c->ResetPlayerIdlePos();
    }
    // The bubbles stay a moment after the wash; a new wash does not wait for it.
    StartCoroutine([](MoveItemWash* self, float delay) -> engine::Routine {
        // The lambda takes its values as parameters, which the coroutine keeps; captures would be
        // gone with the lambda object after the wait.
        co_await engine::WaitForSeconds(delay);
        // If a new wash has begun during the delay, the bubbles are left to it.
        if (!self->IsMove) self->ShowBodyEffect(false);
    }(this, BodyEffectDelay));
}

void MoveItemWash::ShowBodyEffect(bool on) {
    for (const auto& e : BodyEffect) Show(e, on);
}

void MoveItemWash::StoryStop(bool) {
    IsTaken = false;
    SetCharacterBool("Wash", false);
    Show(Effect, false);
    Show(ChildItem, false);
    // A stop can come before the sponge was taken, when the hand is still showing; in Release,
    // Take has already hidden it.
    Show(GuideHand, false);
    ShowBodyEffect(false);
    if (engine::AudioSource* a = WashAudio.get()) a->Stop();
}

void MoveItemWash::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("IsTaken", IsTaken);
}
