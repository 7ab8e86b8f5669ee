#pragma once
// A mix of two virtual cameras: the first two virtual cameras among its object's
// children, each updated by the mix; the mix stands and looks in between by their
// weights (its own transform does not move, so the children can be placed under it).
// A weight below 0 counts as 0; with both at 0 the first camera has it all.
// The mix is itself a virtual camera with a priority; the cameras inside it are
// never chosen by the brain on their own.
#include "engine/camera/VirtualCameraBase.h"

namespace engine {

class MixingCamera : public VirtualCameraBase {
    ENGINE_TYPE(MixingCamera)
public:
    // content
    float weight0 = 0.5f;  // of the first child camera
    float weight1 = 0.5f;  // of the second

    // The child camera at `index` (0 or 1), or nullptr.
    VirtualCameraBase* ChildCamera(int index) const;
    void SetWeight(int index, float weight);
    float GetWeight(int index) const;
    // The share (0 to 1) the second camera has in the mix.
    float SecondShare() const;

    void Publish(Fields& f) const override;

protected:
    CameraState ComputeState(float deltaTime, bool snap) override;
};

}  // namespace engine
