#include "games/breakout/PlaySoundOnHit_Pitch.h"

#include "engine/audio/Audio.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace GameBreak {

float PlaySoundOnHit_Pitch::pitch = 1;

namespace {
const bool registered = (Runtime::OnReset([] { PlaySoundOnHit_Pitch::pitch = 1; }), true);
// Steps of 0.05 add up to a hair above 1.3; the top step still counts as within it.
constexpr float kTolerance = 1e-4f;
}  // namespace

void PlaySoundOnHit_Pitch::OnCollisionEnter(const Collision&) {
    (void)registered;
    pitch += PitchStep;
    if (pitch > MaxPitch + kTolerance) pitch = 1;
    auto* source = GetComponent<AudioSource>();
    if (!source || !Sound) return;
    source->pitch = pitch;
    source->PlayOneShot(Sound);
}

void PlaySoundOnHit_Pitch::Publish(Fields& f) const { f.Add("pitch", pitch); }

}  // namespace GameBreak
