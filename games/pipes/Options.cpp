/*
 * Ties two volume sliders to the shared audio sources and the preference store. A drag reads the
 * slider back and passes through SetMusicValue or SetSFXValue, which update source, slider and
 * stored value together. The value is stored even when the source or slider is absent.
 */
#include "games/pipes/Options.h"

#include "engine/data/PlayerPrefs.h"
#include "games/pipes/AudioSources.h"

namespace Pipes {

namespace {
// Looked up again on each call, so while no AudioSources exists the volume step is skipped.
engine::AudioSource* Music() { return AudioSources::instance ? AudioSources::instance->MusicAudioSource() : nullptr; }
engine::AudioSource* Effects() { return AudioSources::instance ? AudioSources::instance->SFXAudioSource() : nullptr; }
}  // namespace

void Options::Start() {
    if (musicSlider) {
        if (auto* m = Music()) musicSlider->SetValue(m->volume, false);
        // Attached after the starting value is set, so opening the screen does not run it.
        musicSlider->onValueChanged = [this](float) { OnMusicSliderChange(); };
    }
    if (sfxSlider) {
        if (auto* s = Effects()) sfxSlider->SetValue(s->volume, false);
        sfxSlider->onValueChanged = [this](float) { OnSFXSliderChange(); };
    }
}

void Options::SetMusicValue(float v) {
    if (auto* m = Music()) m->volume = v;
    if (musicSlider) musicSlider->SetValue(v, false);
    engine::PlayerPrefs::SetFloat(AudioSources::musicAudioSourceVolumeKey, v);
}

void Options::SetSFXValue(float v) {
    if (auto* s = Effects()) s->volume = v;
    if (sfxSlider) sfxSlider->SetValue(v, false);
    engine::PlayerPrefs::SetFloat(AudioSources::sfxAudioSourceVolumeKey, v);
}

void Options::OnMusicSliderChange() {
    if (musicSlider) SetMusicValue(musicSlider->value);
}

void Options::OnSFXSliderChange() {
    if (sfxSlider) SetSFXValue(sfxSlider->value);
}

}  // namespace Pipes
