#pragma once
// The character's head sounds, called by its animation states' events; the
// dizzy sound also plays when the character falls dizzy (HeadFallCall).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

class PlayerAniController;

class PlayerSoundControl : public engine::Component {
    ENGINE_TYPE(PlayerSoundControl)
public:
    // content
    engine::Weak<PlayerAniController> PlayerControl;  // the one on this object when unset
    std::shared_ptr<engine::AudioClip> ClickHeadAudio;
    std::shared_ptr<engine::AudioClip> HeadAudio1;
    std::shared_ptr<engine::AudioClip> HeadStarAudio;

    PlayerSoundControl();
    void Awake() override;
    void OnDestroy() override;

    // A tap sound over whatever the voice says; voice repeat waits.
    void ClickHeadSound();
    // The head-touch sound (`type` is not used); only the cat interrupts voice repeat for it,
    // the others leave it out while the dizzy sound plays.
    void HeadSound(const std::string& type);
    // The dizzy sound.
    void HeadStarSound();

private:
    engine::Weak<PlayerAniController> _listening;  // the character whose fall we hear
};
