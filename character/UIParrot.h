#pragma once
// The parrots' own way out of their home: to the wardrobe and to the flying scene.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
}

class UIParrot : public engine::Component {
    ENGINE_TYPE(UIParrot)
public:
    static constexpr const char* DressScene = "DressScene";
    static constexpr const char* FlyScene = "FlyScene";

    // content
    std::shared_ptr<engine::AudioClip> ClickAudio;  // a press on either button
    engine::AudioSource* AudioSet = nullptr;        // plays ClickAudio

    void Awake() override;
    // Clicks, hides the banner (when there is an ad service) and opens the wardrobe.
    void GoDress();
    // Clicks, hides the banner (when there is an ad service) and opens the flying scene.
    void GoFly();
};
