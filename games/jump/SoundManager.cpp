/*
 * Plays the jump game's clips through one audio source and keeps the mute choice in PlayerPrefs,
 * read back once in Awake.
 */
#include "games/jump/SoundManager.h"

#include "engine/core/Runtime.h"
#include "engine/data/PlayerPrefs.h"

using namespace engine;

namespace GameJump {

namespace {
const bool registered = (Runtime::OnReset([] { SoundManager::Instance.reset(); }), true);
}

Weak<SoundManager> SoundManager::Instance;

SoundManager::SoundManager() {
    (void)registered;
    Bind("ToggleMute", &SoundManager::ToggleMute);
}

void SoundManager::Awake() {
    Instance = this;
    _source = GetComponent<AudioSource>();
    if (!_source) _source = &gameObject().AddComponent<AudioSource>();
    // With nothing stored the default is -1, so the game starts unmuted.
    muted = PlayerPrefs::GetInt(MuteKey, -1) == 1;
}

void SoundManager::PlaySound(const std::shared_ptr<AudioClip>& sound) {
    if (!muted && sound && _source) _source->PlayOneShot(sound);
}

void SoundManager::ToggleMute() {
    muted = !muted;
    PlayerPrefs::SetInt(MuteKey, muted ? 1 : -1);
    // Comes after the flip, so the click is heard on unmuting and not on muting.
    PlaySound(button);
}

void SoundManager::Publish(Fields& f) const { f.Add("muted", muted); }

}  // namespace GameJump
