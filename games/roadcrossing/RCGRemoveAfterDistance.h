#pragma once
// Removes its object (a lane, a car, an item) once it lies `distance` behind
// the main camera along x.
#include "engine/core/Object.h"

class RCGRemoveAfterDistance : public engine::Component {
    ENGINE_TYPE(RCGRemoveAfterDistance)
public:
    float distance = 20;

    void Start() override;
    void Update() override;

private:
    engine::Weak<engine::GameObject> _camera;  // the object tagged "MainCamera", found at start
};
