/*
 * Plays one clip through the tagged sound object, hooking itself to the button on its own object
 * if there is one. The click handler holds only a weak reference, so a click after this component
 * has gone does nothing.
 */
#include "games/skyflight/SFGPlaySound.h"

#include "engine/ui/UI.h"
#include "games/common/TaggedSound.h"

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

void SFGPlaySound::PlaySound() { TaggedSound::PlayOnTagged(soundSourceTag, sound); }

}  // namespace SkyFlightGame
