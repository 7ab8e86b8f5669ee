#pragma once
// A short shake of the main camera: a few dozen small jumps a second around
// where the camera stood when the object woke, then back there. One shake of
// setShakeTime runs when the scene starts.
#include "engine/core/Object.h"

class ShakeCamera : public engine::Component {
    ENGINE_TYPE(ShakeCamera)
public:
    // content
    float shakeLevel = 3;          // jump size in steps of shakeDelta
    float setShakeTime = 0.2f;     // seconds of the next shake; members set it before a shake
    float shakeFps = 45;           // jumps a second

    // state
    float fps = 45;
    float shakeTime = 0;           // seconds left
    float frameTime = 0;           // seconds gathered since the last jump
    float shakeDelta = 0.005f;     // units per step
    engine::Vector3 defaultPos;    // the camera's position at wake
    engine::Vector3 SetVec;        // the position of the last jump
    engine::Weak<engine::GameObject> selfCamera;
    bool isshakeCamera = true;     // shaking; on at creation for the scene's start

    ShakeCamera();
    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // Starts a shake of setShakeTime seconds.
    void shake();
    // Ends a running shake and puts the camera back on defaultPos.
    void StopShake();

private:
    void ResetValues();
};
