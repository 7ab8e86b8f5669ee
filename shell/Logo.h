#pragma once
// The logo screen: after a while it loads the next scene.
#include "engine/core/Object.h"

class Logo : public engine::Component {
    ENGINE_TYPE(Logo)
public:
    // content
    float sleepTime = 5;  // seconds the logo stays

    Logo();
    void Start() override;
    void Publish(engine::Fields& f) const override;

private:
    void LoadNext();
};
