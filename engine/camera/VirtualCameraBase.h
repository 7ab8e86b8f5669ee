#pragma once
// What every virtual camera of the camera rig shares. A virtual camera does not
// draw: it works out where a real camera should stand and look (its state), and the CameraBrain on the real camera takes the pose
// of the live virtual camera with the highest priority. See
// engine/camera/CameraBrain.h for the whole rig.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Where a camera stands and looks, and its lens.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 0;  // 0: the real camera keeps its own
};

class VirtualCameraBase : public Component {
public:
    VirtualCameraBase();
    ~VirtualCameraBase() override;
    // Every virtual camera that exists now, in the order they were made (the brain's list,
    // so that it need not search the scene every frame).
    static const std::vector<VirtualCameraBase*>& All();

    // content
    int Priority = 10;        // the live camera of highest priority drives the brain
    float fieldOfView = 0;    // lens, vertical degrees; 0 leaves the real camera's

    // Switched on and its object active (a camera inside a MixingCamera is driven by it instead).
    bool isLive() const { return isActiveAndEnabled(); }
    // The pose worked out by the last update.
    const CameraState& State() const { return _state; }
    // Works out this frame's pose (once a frame, however often it is asked); `deltaTime` 0 holds it still.
    void UpdateState(float deltaTime);
    // The next update jumps straight to the pose, without smoothing.
    void Snap() { _snap = true; }
    // Which switch-on this was, counting across all virtual cameras (later ones win ties of priority).
    long long activationOrder() const { return _activation; }

    void OnEnable() override;

protected:
    // The pose for a frame of `deltaTime`; `snap`: no smoothing.
    virtual CameraState ComputeState(float deltaTime, bool snap) = 0;

private:
    CameraState _state;
    long long _updatedFrame = -1;  // frame of the last update
    long long _activation = 0;
    bool _snap = true;
};

}  // namespace engine
