#pragma once
// A copy of a star picture that tumbles off the time bar: it starts with the
// push it was given and falls under gravity, all in canvas units, turning as it
// goes (the UI draws it turned). The UI is laid out in canvas units and is no
// part of the physics world, so this small mover stands in for a body.
#include "engine/core/Object.h"

namespace Pipes {

class FallingStar : public engine::Component {
    ENGINE_TYPE(FallingStar)
public:
    // content
    engine::Vector2 velocity;        // canvas units per second
    float angularVelocity = 0;       // degrees per second
    float gravity = -1800;           // canvas units per second squared
    // state
    float angle = 0;                 // degrees turned so far

    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
