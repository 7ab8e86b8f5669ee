/*
 * Drives two audio players, one for music and one for effects, and skips whichever is not set.
 * Awake reads the stored volumes, which count as 1 when nothing is stored.
 */
#include "games/jigsaw/AudioManager.h"

#include "engine/data/PlayerPrefs.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace DDP {

void AudioManager::Awake() {
    SFXVolume = PlayerPrefs::GetFloat(PrefKeys::PuzzleSoundVolume, 1);
    MusicVolume = PlayerPrefs::GetFloat(PrefKeys::PuzzleMusicVolume, 1);
    if (SFXPlayer) SFXPlayer->volume = SFXVolume;
    if (MusicPlayer) MusicPlayer->volume = MusicVolume;
}

void AudioManager::PlaySFXSound(const std::shared_ptr<AudioClip>& clip) {
    if (clip && SFXPlayer) SFXPlayer->PlayOneShot(clip);
}

void AudioManager::PlayMusic(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !MusicPlayer) return;
    // The clip has to be in place before Play, which starts whatever clip the player holds.
    MusicPlayer->clip = clip;
    MusicPlayer->loop = true;
    MusicPlayer->Play();
}

void AudioManager::ToggleSFX(bool on) {
    // Muting leaves the volume alone, so switching back on returns to the same level.
    if (SFXPlayer) SFXPlayer->mute = !on;
}

void AudioManager::ToggleMusic(bool on) {
    if (MusicPlayer) MusicPlayer->mute = !on;
}

void AudioManager::Publish(Fields& f) const {
    f.Add("MusicVolume", MusicVolume);
    f.Add("SFXVolume", SFXVolume);
}

}  // namespace DDP
