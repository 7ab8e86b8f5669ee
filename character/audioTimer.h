#pragma once
// Plays a sound a while after its object is shown; hiding the object first cancels it.
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class audioTimer : public engine::Component {
    ENGINE_TYPE(audioTimer)
public:
    // content
    engine::Weak<engine::AudioSource> AudioFile;
    float StartTime = 0;  // seconds after the object is shown

    audioTimer();
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayAudioFile();
};
