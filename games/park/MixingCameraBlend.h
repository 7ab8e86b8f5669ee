#pragma once
// Moves the park's two-camera mix between the follow camera (0) and the swing's
// camera (1) a step each frame: CameraValue runs down towards camera 1 and up
// towards camera 0 by ChangeValue, and the mix's weights are CameraValue and
// 20 - CameraValue (a weight below 0 counts as 0).
#include "engine/core/Object.h"

namespace engine {
class MixingCamera;
}

namespace Park {

class MixingCameraBlend : public engine::Component {
    ENGINE_TYPE(MixingCameraBlend)
public:
    static constexpr float kRange = 20;   // CameraValue at camera 0 (all of the first camera)

    // content
    engine::MixingCamera* vcam = nullptr; // the mix of the two cameras
    float ChangeValue = 0.5f;             // a frame's step of CameraValue
    // state
    float CameraValue = kRange;
    int CurrentCamera = 0;                // the camera the mix heads for

    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Park
