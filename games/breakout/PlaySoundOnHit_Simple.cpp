/*
 * Plays Sound through the object's own AudioSource with the time scale as pitch, so half speed
 * sounds at half pitch.
 */
#include "games/breakout/PlaySoundOnHit_Simple.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

using namespace engine;

namespace GameBreak {

void PlaySoundOnHit_Simple::OnCollisionEnter(const Collision&) {
    auto* source = GetComponent<AudioSource>();
    if (!source || !Sound) return;
    source->pitch = Time::timeScale();
    source->PlayOneShot(Sound);
}

}  // namespace GameBreak
