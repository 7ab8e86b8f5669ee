/*
 * Jitters the main camera around the position it had in Awake: Update adds up frame time and makes
 * one random jump whenever the sum passes 1 / fps, until shakeTime runs out. The two bound calls
 * work on the same flag and timer as Update. A shake that runs out and one that is stopped both
 * end with the camera on defaultPos and the working values reloaded from the content fields.
 */
#include "character/stories/ShakeCamera.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {
constexpr float kFrameTime = 0.03f;    // gathered time at the start of a shake
constexpr float kShakeDelta = 0.005f;
}  // namespace

ShakeCamera::ShakeCamera() {
    Bind("shake", &ShakeCamera::shake);
    Bind("StopShake", &ShakeCamera::StopShake);
}

void ShakeCamera::Awake() {
    if (engine::Camera* c = engine::Camera::main()) {
        selfCamera = &c->gameObject();
        defaultPos = c->transform().position();
        SetVec = defaultPos;
    }
}

void ShakeCamera::Start() { ResetValues(); }

void ShakeCamera::ResetValues() {
    fps = shakeFps;
    shakeTime = setShakeTime;
    frameTime = kFrameTime;
    shakeDelta = kShakeDelta;
}

void ShakeCamera::Update() {
    engine::GameObject* camera = selfCamera.get();
    if (!isshakeCamera || !camera || shakeTime <= 0) return;
    float dt = engine::Time::deltaTime();
    shakeTime -= dt;
    if (shakeTime <= 0) {
        camera->transform().SetPosition(defaultPos);
        isshakeCamera = false;
        ResetValues();
        return;
    }
    frameTime += dt;
    if (frameTime > 1 / fps) {
        frameTime = 0;
        float a = engine::Random::value(), b = engine::Random::value();
        // With shakeLevel 3 and shakeDelta 0.005, a random value of 0 gives an offset of -0.005
        // and a value of 1 gives 0.01. Each jump starts from defaultPos, not from the last jump,
        // so offsets don't add up.
        SetVec = {defaultPos.x + shakeDelta * (shakeLevel * a - 1), defaultPos.y + shakeDelta * (shakeLevel * b - 1),
                  defaultPos.z};
        camera->transform().SetPosition(SetVec);
    }
}

void ShakeCamera::shake() {
    isshakeCamera = true;
    // Called during a shake, this rewinds the timer instead of adding to it.
    shakeTime = setShakeTime;
}

void ShakeCamera::StopShake() {
    if (!isshakeCamera) return;
    // Stopped in the middle of a jump, the camera would otherwise keep its offset until the next shake.
    isshakeCamera = false;
    if (engine::GameObject* camera = selfCamera.get()) camera->transform().SetPosition(defaultPos);
    ResetValues();
}

void ShakeCamera::Publish(engine::Fields& f) const {
    f.Add("isshakeCamera", isshakeCamera);
    f.Add("shakeTime", shakeTime);
    f.Add("setShakeTime", setShakeTime);
}
