/*
 * Turns the character's touch into a collected coin: sound, counter and sparkle first, then
 * removal through the manager found in Awake, or plain destruction when there is none. A coin
 * leaving view takes the same removal path but pays nothing.
 */
#include "games/jump/GoldController.h"

#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "games/jump/CoinManager.h"
#include "games/jump/GameJumpManager.h"
#include "games/jump/PlayerController.h"
#include "games/jump/SoundManager.h"

using namespace engine;

namespace GameJump {

namespace {
// Outlasts the sparkle built by MakeSparkle, whose 0.2 s of duration and 0.6 s of particle life
// make 0.8 s at most.
constexpr float kEffectSeconds = 1;
}

void GoldController::Awake() {
    if (GameObject* g = GameObject::FindWithTag("GameManager")) _manager = g->GetComponent<GameJumpManager>();
    bornScale = transform().localScale;  // woken before any platform takes it
}

void GoldController::Remove() {
    if (GameJumpManager* m = _manager.get())
        m->RemoveCoin(*this);
    else
        Destroy(&gameObject());
}

void GoldController::OnTriggerEnter(Collider& other) {
    GameObject& g = other.gameObject();
    if (collected || parked || g.tag != "Player") return;
    // Set before anything else, so a second contact is turned away by the check above and the coin
    // pays only once.
    collected = true;
    if (SoundManager* s = SoundManager::Instance.get()) s->PlaySound(s->hitItem);
    if (CoinManager* coins = CoinManager::Instance.get()) coins->AddCoins(1);
    auto* player = g.GetComponent<PlayerController>();
    if (player && player->particle) {
        GameObject& effect = player->particle();
        effect.transform().SetPosition(transform().position());
        effect.transform().SetRotation(Quaternion::Euler(-90, 0, 0));
        effect.transform().SetParent(&g.transform());
        if (auto* ps = effect.GetComponent<ParticleSystem>()) ps->Play();
        Destroy(&effect, kEffectSeconds);
    }
    Remove();
}

void GoldController::OnBecameInvisible() {
    if (!collected && !parked) Remove();
}

void GoldController::Publish(Fields& f) const { f.Add("collected", collected); }

}  // namespace GameJump
