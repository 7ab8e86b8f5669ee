#pragma once
// The sound switch: one button that turns the sound object's volume off and
// on again, remembered in the preference store; the button shows half see-
// through while the sound is off.
#include <string>

#include "engine/core/Object.h"

namespace Zigzag {

class ZIRToggleSound : public engine::Component {
    ENGINE_TYPE(ZIRToggleSound)
public:
    // content
    engine::GameObject* soundObject = nullptr;  // its sound player's volume is switched
    std::string playerPref = "SoundVolume";

    // state
    float currentState = 1;  // 1: sound on, 0: off

    ZIRToggleSound();
    void Awake() override;
    void Publish(engine::Fields& f) const override;

    // Stores the state and applies it to the volume and the button.
    void SetSound();
    void ToggleSound();
    // Starts the sound object's player.
    void StartSound();
};

}  // namespace Zigzag
