#pragma once
// The parrots' own way out of their home: to the wardrobe and to the flying scene.
#include "engine/core/Object.h"

class UIParrot : public engine::Component {
    ENGINE_TYPE(UIParrot)
public:
    static constexpr const char* DressScene = "DressScene";
    static constexpr const char* FlyScene = "FlyScene";

    void Awake() override;
    // Hides the banner (when there is an ad service) and opens the wardrobe.
    void GoDress();
    // Hides the banner (when there is an ad service) and opens the flying scene.
    void GoFly();
};
