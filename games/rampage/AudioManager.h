#pragma once
// The rampage scene's shared sound player for one-shot sounds.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace DestroySpace {

class AudioManager : public engine::Component {
    ENGINE_TYPE(AudioManager)
public:
    // The one created last (none once it is gone).
    static AudioManager* Instance();
    // content
    engine::AudioSource* AudioSet = nullptr;  // its sound player

    // Nothing for an absent clip; one-shot: over whatever plays, at `volume`; otherwise the
    // clip becomes the player's clip and plays from the start (the volume is not applied).
    void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1, bool IsOneShot = true);
    // The same through the shared instance, when there is one.
    static void Play(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1, bool IsOneShot = true);

    void Awake() override;
    void Publish(engine::Fields& f) const override;

private:
    static engine::Weak<AudioManager> _instance;
};

}  // namespace DestroySpace
