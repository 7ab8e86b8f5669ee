#pragma once
// The puzzle's sounds and the menu tune. One instance lives for the visit.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace Pipes {

class AudioClips : public engine::Component {
    ENGINE_TYPE(AudioClips)
public:
    // content
    std::shared_ptr<engine::AudioClip> backgroundMusic, buttonClickSFX, dropStarSFX, increaseSFX, lockedSFX,
        completedSFX, rotateSFX, counterSFX;
    static inline AudioClips* instance = nullptr;

    void Awake() override;
    void Start() override { PlayBackgroundMusic(); }
    void OnDestroy() override;
    void PlayBackgroundMusic();
    void PlayButtonClickSFX();
    void PlayDropStarSFX();
    void PlayIncreaseSFX();
    void PlayLockedSFX();
    void PlayCompletedSFX();
    void PlayRotateSFX();
    void PlayCounterSFX();
};

// The click sound, when the puzzle's sounds are there.
void PlayClick();

}  // namespace Pipes
