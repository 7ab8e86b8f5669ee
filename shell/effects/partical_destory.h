#pragma once
// Destroys its object a while after the scene starts.
#include "engine/core/Object.h"

class partical_destory : public engine::Component {
    ENGINE_TYPE(partical_destory)
public:
    // content
    float life_time = 1;  // seconds

    void Start() override;
};
