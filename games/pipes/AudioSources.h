#pragma once
// The puzzle's two sound players (entry 0 music, entry 1 effects), with the
// volumes kept in the preference store. One instance lives for the visit.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Pipes {

class AudioSources : public engine::Component {
    ENGINE_TYPE(AudioSources)
public:
    // state
    std::vector<engine::AudioSource*> audioSources;
    static inline AudioSources* instance = nullptr;
    static inline const char* musicAudioSourceVolumeKey = "MusicAudioSourceMute";
    static inline const char* sfxAudioSourceVolumeKey = "SFXAudioSourceMute";

    void Awake() override;
    void OnDestroy() override;
    engine::AudioSource* MusicAudioSource() const;
    engine::AudioSource* SFXAudioSource() const;
    void PlaySFXClip(const std::shared_ptr<engine::AudioClip>& clip, bool stopCurrentClip);
    void SetUpVolumeValues();
};

}  // namespace Pipes
