/*
 * Connects the character's ParticleSet event to an effect object: Start subscribes, and OnDestroy
 * unsubscribes under the same handler name.
 */
#include "character/ItemParticle.h"

#include "character/PlayerAniController.h"

namespace {
constexpr const char* kHandler = "SetParticleState";
}

void ItemParticle::Start() {
    if (!playerControl) playerControl = engine::GameObject::FindObjectOfType<PlayerAniController>();
    if (PlayerAniController* c = playerControl.get())
        c->ParticleSet.Add(this, kHandler, [this](PlayerAniController*, int value) { SetParticleState(value); });
}

void ItemParticle::OnDestroy() {
    if (PlayerAniController* c = playerControl.get()) c->ParticleSet.Remove(this, kHandler);
}

void ItemParticle::SetParticleState(int state) {
    // ParticleSet here is this component's effect object; the character's member of the same name
    // is the event that supplies the state.
    engine::GameObject* effect = ParticleSet.get();
    if (!effect || (state != 0 && state != 1)) return;
    effect->SetActive(state == 1);
}
