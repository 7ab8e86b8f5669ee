/*
 * Plays sounds through one shared source that any code can reach by the static Play, which does
 * nothing while no manager exists.
 */
#include "games/rampage/AudioManager.h"

using namespace engine;

namespace DestroySpace {

Weak<AudioManager> AudioManager::_instance;

AudioManager* AudioManager::Instance() { return _instance.get(); }

void AudioManager::Awake() {
    // The manager that woke last takes over.
    _instance = this;
    if (!AudioSet) AudioSet = GetComponent<AudioSource>();
}

void AudioManager::PlaySound(const std::shared_ptr<AudioClip>& clip, float volume, bool IsOneShot) {
    if (!clip || !AudioSet) return;
    if (IsOneShot) {
        AudioSet->PlayOneShot(clip, volume);
    } else {
        // Replaces the source's current clip, and the volume argument applies only to one-shots.
        AudioSet->clip = clip;
        AudioSet->Play();
    }
}

void AudioManager::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool IsOneShot) {
    if (AudioManager* a = Instance()) a->PlaySound(clip, volume, IsOneShot);
}

void AudioManager::Publish(Fields& f) const {
    f.Add("Instance", _instance == this);
    f.Add("AudioSet", AudioSet ? AudioSet->gameObject().name : std::string("none"));
}

}  // namespace DestroySpace
