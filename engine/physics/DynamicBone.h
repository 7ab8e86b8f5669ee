#pragma once
// Secondary motion for hair, ears, tails and cloth: the part's tip lags behind
// when the object around it moves or turns and springs back to its rest
// direction. It runs in LateUpdate, after the animator has posed the parts.
// Switched off, the part goes back to its rest rotation; switched on, it starts
// again from rest. The rest rotation is the part's local rotation when the bone
// is first switched on: put it on a part that the animator does not turn.
#include "engine/core/Object.h"

namespace engine {

class DynamicBone : public Component {
    ENGINE_TYPE(DynamicBone)
public:
    // content
    Vector3 tip{0, 1, 0};    // the tip, in the part's local space at rest
    float stiffness = 40;    // pull back towards rest, per second squared per unit
    float damping = 6;       // loss of speed, per second
    float maxAngle = 50;     // the furthest the part turns from rest, degrees

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Publish(Fields& f) const override;

private:
    // Where the tip would be at rest now (world).
    Vector3 RestTip() const;
    // state
    Quaternion _restRotation;  // local rotation when first switched on
    bool _hasRest = false;
    Vector3 _tipPosition;      // the simulated tip (world)
    Vector3 _tipVelocity;
    float _angle = 0;          // current turn from rest, degrees
};

}  // namespace engine
