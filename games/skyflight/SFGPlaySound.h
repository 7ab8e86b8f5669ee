#pragma once
// A sound of the sky flight played on the shared sound object: at its
// button's click, or at once when switched on.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGPlaySound : public engine::Component {
    ENGINE_TYPE(SFGPlaySound)
public:
    // content
    std::shared_ptr<engine::AudioClip> sound;
    std::string soundSourceTag = "Sound";   // the object that plays it; empty: nothing plays
    bool playOnClick = true;                // not read: a button always plays it
    bool playOnStart = false;               // plays each time it is switched on

    void Awake() override;
    void OnEnable() override;
    void PlaySound();
};

}  // namespace SkyFlightGame
