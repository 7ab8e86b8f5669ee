#include "games/skyflight/SFGPlaySound.h"

#include "engine/ui/UI.h"

using namespace engine;

namespace SkyFlightGame {

void SFGPlaySound::Awake() {
    if (auto* button = GetComponent<ui::Button>()) button->AddListener([self = Weak<SFGPlaySound>(this)] {
            if (SFGPlaySound* s = self.get()) s->PlaySound();
        });
}

void SFGPlaySound::OnEnable() {
    if (playOnStart) PlaySound();
}

void SFGPlaySound::PlaySound() {
    if (soundSourceTag.empty() || !sound) return;
    GameObject* player = GameObject::FindWithTag(soundSourceTag);
    if (auto* source = player ? player->GetComponent<AudioSource>() : nullptr) source->PlayOneShot(sound);
}

}  // namespace SkyFlightGame
