#pragma once
// The sway of fur: every frame a force made of the body's own movement (its
// rigid body's velocity, against it), gravity and a gusty wind is smoothed and
// handed to the renderer's material as the vector "_ForceGlobal" (w = 0).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class FurForce : public engine::Component {
    ENGINE_TYPE(FurForce)
public:
    static constexpr const char* ForceName = "_ForceGlobal";

    // content
    float smoothing = 10;                       // how fast the sway follows the force
    bool addRigidbodyForce = false;
    float rigidbodyForceFactor = 1;
    bool addGravityToForce = false;
    float gravityFactor = 0.1f;
    bool addWindForce = false;
    engine::Vector3 windForceFactor{1, 1, 1};
    float windForceSpeed = 1;                   // how fast the gusts change

    // state
    engine::Vector3 forceSmoothed;
    engine::Vector3 perlinrandom;               // the wind's offsets in the noise, drawn at wake

    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The force of this frame before smoothing, never longer than 1.
    engine::Vector3 Force() const;
};
