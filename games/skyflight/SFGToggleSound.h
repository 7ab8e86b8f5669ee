#pragma once
// The sky flight's sound button: sound on or off, kept under "SoundVolume"
// (shared with the other arcade games), shown by the button's brightness.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace SkyFlightGame {

class SFGToggleSound : public engine::Component {
    ENGINE_TYPE(SFGToggleSound)
public:
    // content
    engine::AudioSource* soundObject = nullptr;   // the sound it switches; found by soundObjectTag when unset
    std::string soundObjectTag = "Sound";
    std::string playerPref = "SoundVolume";       // where the state is kept
    engine::ui::Widget* buttonImage = nullptr;    // bright when on, half see-through when off

    // state
    float currentState = 1;                       // 1: on, 0: off

    SFGToggleSound();
    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void SetSound();
    void ToggleSound();
    void StartSound();
};

}  // namespace SkyFlightGame
