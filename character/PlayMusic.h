#pragma once
// The scene's background music: loops on this object's audio source and follows
// the game's time scale (silent while the game is frozen).
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class PlayMusic : public engine::Component {
    ENGINE_TYPE(PlayMusic)
public:
    // content
    std::shared_ptr<engine::AudioClip> BackgroundMusic;

    void Start() override;
    void Update() override;

private:
    engine::Weak<engine::AudioSource> _source;  // found when the scene starts
};
