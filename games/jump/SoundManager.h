#pragma once
// The jump game's sounds, with a mute switch kept under "MutePreference"
// (1: muted, -1: not).
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace GameJump {

class SoundManager : public engine::Component {
    ENGINE_TYPE(SoundManager)
public:
    // content
    std::shared_ptr<engine::AudioClip> button, hitItem, jump, gameOver, tick;

    // state
    bool muted = false;

    static engine::Weak<SoundManager> Instance;
    static constexpr const char* MuteKey = "MutePreference";

    SoundManager();
    void Awake() override;
    void Publish(engine::Fields& f) const override;
    // Plays one of its sounds unless muted.
    void PlaySound(const std::shared_ptr<engine::AudioClip>& sound);
    // Mutes or unmutes, and stores it.
    void ToggleMute();

private:
    engine::AudioSource* _source = nullptr;
};

}  // namespace GameJump
