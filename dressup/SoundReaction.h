#pragma once
// A sound played on an audio source of the scene after a delay (a honk, a giggle).
#include <memory>

#include "dressup/DelayedReaction.h"
#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

class SoundReaction : public DelayedReaction {
public:
    // content
    engine::Weak<engine::AudioSource> audioSource;  // set by each scene that uses it
    std::shared_ptr<engine::AudioClip> clip;

    void ImmediateReaction() override;
};
