/*
 * Holds the puzzle's clips and plays them through AudioSources, which owns the players. The first
 * instance survives scene loads, and the music starts from Start. When the players or a clip are
 * absent, the calls do nothing.
 */
#include "games/pipes/AudioClips.h"

#include "games/pipes/AudioSources.h"

namespace Pipes {

void AudioClips::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

// A surplus copy destroyed in Awake also comes through here and must not clear the survivor's
// pointer.
void AudioClips::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AudioClips::PlayBackgroundMusic() {
    auto* music = AudioSources::instance ? AudioSources::instance->MusicAudioSource() : nullptr;
    if (!music || !backgroundMusic) return;
    music->clip = backgroundMusic;
    music->loop = true;
    music->Play();
}

namespace {
void Play(const std::shared_ptr<engine::AudioClip>& clip) {
    // Passing false lets effects overlap instead of cutting each other off.
    if (AudioSources::instance) AudioSources::instance->PlaySFXClip(clip, false);
}
}  // namespace

void AudioClips::PlayButtonClickSFX() { Play(buttonClickSFX); }
void AudioClips::PlayDropStarSFX() { Play(dropStarSFX); }
void AudioClips::PlayIncreaseSFX() { Play(increaseSFX); }
void AudioClips::PlayLockedSFX() { Play(lockedSFX); }
void AudioClips::PlayCompletedSFX() { Play(completedSFX); }
void AudioClips::PlayRotateSFX() { Play(rotateSFX); }
void AudioClips::PlayCounterSFX() { Play(counterSFX); }

void PlayClick() {
    if (AudioClips::instance) AudioClips::instance->PlayButtonClickSFX();
}

}  // namespace Pipes
