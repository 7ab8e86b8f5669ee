#pragma once
// The board's music and effects: two players whose volumes come from the
// puzzle's stored volumes when the board wakes.
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace DDP {

class AudioManager : public engine::Component {
    ENGINE_TYPE(AudioManager)
public:
    // content
    engine::AudioSource* MusicPlayer = nullptr;   // loops the board's tune
    engine::AudioSource* SFXPlayer = nullptr;     // one-shot effects
    // state
    float MusicVolume = 1;                        // stored "PuzzleMusicVolume"
    float SFXVolume = 1;                          // stored "PuzzleSoundVolume"

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    // Plays `clip` once over the other effects (nothing without a clip).
    void PlaySFXSound(const std::shared_ptr<engine::AudioClip>& clip);
    // Sets the music clip and starts it (nothing without a clip).
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip);
    // Effects heard (on) or muted.
    void ToggleSFX(bool on);
    // Music heard (on) or muted.
    void ToggleMusic(bool on);
};

}  // namespace DDP
