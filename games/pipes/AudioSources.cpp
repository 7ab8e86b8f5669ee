/*
 * Keeps the puzzle's music and effects players across scene loads and gives them their stored
 * volumes. Awake collects the AudioSource components of its object, and their order there decides
 * which is which.
 */
#include "games/pipes/AudioSources.h"

#include "engine/data/PlayerPrefs.h"

namespace Pipes {

void AudioSources::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
    audioSources = gameObject().GetComponents<engine::AudioSource>();
    // Has to follow the collecting of the players, since it reaches them through audioSources.
    SetUpVolumeValues();
}

void AudioSources::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::AudioSource* AudioSources::MusicAudioSource() const {
    return audioSources.size() > 0 ? audioSources[0] : nullptr;
}

// Null when the object carries fewer than two players; PlaySFXClip then stays silent.
engine::AudioSource* AudioSources::SFXAudioSource() const {
    return audioSources.size() > 1 ? audioSources[1] : nullptr;
}

void AudioSources::PlaySFXClip(const std::shared_ptr<engine::AudioClip>& clip, bool stopCurrentClip) {
    auto* sfx = SFXAudioSource();
    if (!clip || !sfx) return;
    if (stopCurrentClip) sfx->Stop();
    sfx->PlayOneShot(clip);
}

// The keys end in "Mute" but hold a volume as a float. Without a stored value a player keeps the
// volume it has.
void AudioSources::SetUpVolumeValues() {
    using engine::PlayerPrefs;
    if (auto* m = MusicAudioSource(); m && PlayerPrefs::HasKey(musicAudioSourceVolumeKey))
        m->volume = PlayerPrefs::GetFloat(musicAudioSourceVolumeKey);
    if (auto* s = SFXAudioSource(); s && PlayerPrefs::HasKey(sfxAudioSourceVolumeKey))
        s->volume = PlayerPrefs::GetFloat(sfxAudioSourceVolumeKey);
}

}  // namespace Pipes
