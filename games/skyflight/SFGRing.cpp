/*
 * Moves the ring towards targetPosition and judges the bird once it is beyond that point. Update
 * checks that game and bird exist before it calls Judge, which relies on this. The outcome goes to
 * the controller: a new ring, a lost life or the end of the lives.
 */
#include "games/skyflight/SFGRing.h"

#include "engine/core/Time.h"
#include "games/skyflight/SFGGameController.h"
#include "games/skyflight/SFGPlayerControls.h"

using namespace engine;

namespace SkyFlightGame {

namespace {
constexpr float kMissShown = 1.5f;  // seconds the miss effect stays
}  // namespace

SFGRing::SFGRing() { Bind("HideMissEffect", &SFGRing::HideMissEffect); }

// The ring waits where the scene put it until the controller sends it on.
void SFGRing::Start() {
    targetPosition = transform().position();
    _game = GameObject::FindObjectOfType<SFGGameController>();
}

void SFGRing::Update() {
    SFGGameController* game = _game.get();
    if (!game || game->isPaused) return;
    SFGPlayerControls* bird = game->playerObject.get();
    if (!bird || !bird->alive()) return;
    const float dt = Time::deltaTime();
    // Covers a share of the remaining way each frame, so the ring slows as it arrives: at speed 10
    // and 0.02 s per frame, a fifth of it.
    transform().SetPosition(Vector3::Slerp(transform().position(), targetPosition, bird->moveSpeed * dt));
    if (Transform* edge = transform().Find("RingEdge")) edge->Rotate({0, 0, spinSpeed * dt});
    if (game->IsGuide) return;
    // Compares with the target, not with where the gliding ring is now. The condition stays true
    // until the target moves ahead of the bird, so the controller has to move it after each
    // judgement.
    if (bird->transform().position().z > targetPosition.z && !bird->isDead) Judge();
}

void SFGRing::Judge() {
    SFGGameController* game = _game.get();
    const Vector3 bird = game->playerObject->transform().position();
    if (Vector3::Distance(bird, targetPosition) <= ringSize) {
        if (SoundSet && sound) SoundSet->PlayOneShot(sound);
        game->CreateRing(false);
        return;
    }
    if (game->CurrentLives <= 0)
        game->NoLife(false);
    else
        game->ResetLives();
    if (missEffect) {
        missEffect->SetActive(true);
        // A new miss restarts the full time: after misses at 0 s and 1 s the effect goes at 2.5 s,
        // not at 1.5 s.
        CancelInvoke("HideMissEffect");
        Invoke("HideMissEffect", kMissShown);
    }
}

void SFGRing::HideMissEffect() {
    if (missEffect) missEffect->SetActive(false);
}

void SFGRing::Publish(Fields& f) const {
    f.Add("targetPosition", Fields::Format(targetPosition.x) + " " + Fields::Format(targetPosition.y) + " " +
                                Fields::Format(targetPosition.z));
}

}  // namespace SkyFlightGame
