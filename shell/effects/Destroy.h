#pragma once
// Each time its object is shown: gives it back to the effect pool, or destroys it, after `time` seconds.
#include "engine/core/Object.h"

class Destroy : public engine::Component {
    ENGINE_TYPE(Destroy)
public:
    // content
    float time = 1;           // seconds
    bool IsUsePools = false;  // give back to "EffectPool" instead of destroying

    void OnEnable() override;
};
