#pragma once
// A sound on/off button: the state is stored, the button shows it by its
// alpha, and the sound object's volume follows it.
#include <string>

#include "engine/core/Object.h"

namespace RoadCrossing {

class RCGToggleSound : public engine::Component {
    ENGINE_TYPE(RCGToggleSound)
public:
    // content
    engine::GameObject* soundObject = nullptr;  // whose sound player it sets
    std::string playerPref = "SoundVolume";
    // state
    float currentState = 1;                     // 1: on, 0: off

    RCGToggleSound();
    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void SetSound();
    void ToggleSound();
    void StartSound();
};

}  // namespace RoadCrossing
