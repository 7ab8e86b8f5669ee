#pragma once
// The turntable of the wardrobe: a finger dragged across the screen (not over
// the menu) turns the character about its own vertical axis, a degree a pixel.
#include "engine/core/Object.h"

class PlayerDressRotate : public engine::Component {
    ENGINE_TYPE(PlayerDressRotate)
public:
    void Update() override;
    void Publish(engine::Fields& f) const override;
};
