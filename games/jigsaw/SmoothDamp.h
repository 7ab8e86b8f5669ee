#pragma once
// Stand-in until the engine's Vector3::SmoothDamp is merged; the board switches
// to it then. A critically damped spring: `current` eases towards `target` over
// about `smoothTime` seconds without overshooting it; `velocity` is kept by the caller.
#include "engine/core/Math.h"

namespace Jigsaw {

inline engine::Vector3 SmoothDamp(engine::Vector3 current, engine::Vector3 target, engine::Vector3& velocity,
                                  float smoothTime, float deltaTime) {
    using engine::Vector3;
    smoothTime = smoothTime > 1e-4f ? smoothTime : 1e-4f;
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Past the target: stop on it.
    if (Vector3::Dot(target - current, output - target) > 0) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : Vector3{};
    }
    return output;
}

}  // namespace Jigsaw
