#include "character/audioTimer.h"

namespace {
constexpr const char* kPlay = "PlayAudioFile";
}

audioTimer::audioTimer() { Bind(kPlay, &audioTimer::PlayAudioFile); }

void audioTimer::OnEnable() { Invoke(kPlay, StartTime); }

void audioTimer::OnDisable() {
    // Delayed calls outlive a hidden object; this one must not.
    if (IsInvoking(kPlay)) CancelInvoke();
}

void audioTimer::PlayAudioFile() {
    if (engine::AudioSource* s = AudioFile.get()) s->Play();
}
