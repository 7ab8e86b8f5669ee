/*
 * Lets the power-up fall and turns its first contact with "Paddle" into a pickup. OnTriggerEnter()
 * starts Picked(), which runs the subclass's OnPickup(), hides the object and plays the sound.
 */
#include "games/breakout/PowerUpBase.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace GameBreak {

void PowerUpBase::Awake() {
    // Keeps the source quiet until the pickup plays its sound.
    if (auto* source = GetComponent<AudioSource>()) source->playOnAwake = false;
}

void PowerUpBase::Update() { transform().Translate({0, 0, -DropSpeed * Time::deltaTime()}, true); }

void PowerUpBase::OnTriggerEnter(Collider& other) {
    if (_picked || other.gameObject().name != "Paddle") return;
    // Set before the coroutine starts, so another contact cannot run OnPickup() twice.
    _picked = true;
    StartCoroutine(Picked());
}

Routine PowerUpBase::Picked() {
    OnPickup();
    // Only the colliders and the renderer go off, not the object, so its AudioSource can still
    // play.
    for (Collider* c : gameObject().GetComponents<Collider>()) c->SetEnabled(false);
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
    float length = 0;
    if (auto* source = GetComponent<AudioSource>(); source && Sound) {
        source->pitch = Time::timeScale();
        source->PlayOneShot(Sound);
        length = float(Sound->length());
    }
    co_await WaitForSeconds(length);
}

}  // namespace GameBreak
