#pragma once
// Plays one of a list of sounds on the tagged sound player: at the scene's
// start, or when a button calls it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRPlaySound : public engine::Component {
    ENGINE_TYPE(ZIRPlaySound)
public:
    // content
    std::vector<std::shared_ptr<engine::AudioClip>> audioList;
    std::string audioSourceTag = "GameController";
    bool playOnStart = true;

    ZIRPlaySound();
    void Start() override;

    // One of the list, chosen at random.
    void PlaySound();
    // The list's clip `index`; an index outside the list plays nothing.
    void PlaySound(int index);
};

}  // namespace Zigzag
