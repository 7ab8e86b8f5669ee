#pragma once
// A follow camera: it stands at its follow target plus the follow offset (turned
// with the target's heading, world up kept) and looks at its aim target plus the
// aim offset (in the aim target's own axes). Both ease in with their damping, in
// seconds to cover nearly all of the way (0: at once). Without a follow target it
// stays where its transform stands; without an aim target it keeps its turn.
// It is switched on in its place (no smoothing on the first frame). Its own
// transform carries the pose it works out.
#include "engine/camera/VirtualCameraBase.h"

namespace engine {

class VirtualCamera : public VirtualCameraBase {
    ENGINE_TYPE(VirtualCamera)
public:
    // content
    Vector3 followOffset{0, 0, -10};    // from the follow target, in its heading's axes
    Vector3 trackedObjectOffset;        // the aim offset: from the aim target, in its axes
    Vector3 damping{1, 1, 1};           // follow smoothing across, up and along the heading (seconds)
    float aimDamping = 0.5f;            // turn smoothing (seconds)
    bool followInWorldAxes = false;     // true: the follow offset is in world axes, not the heading's

    // The follow and aim targets (nullptr: none). Kept weakly: a destroyed target is none.
    Transform* Follow() const;
    void SetFollow(Transform* target);
    Transform* LookAt() const;
    void SetLookAt(Transform* target);

    // Where the follow target would put the camera now, without smoothing.
    Vector3 DesiredPosition() const;

    void Publish(Fields& f) const override;

protected:
    CameraState ComputeState(float deltaTime, bool snap) override;

private:
    Quaternion FollowAxes(const Transform& target) const;
    Weak<GameObject> _follow, _lookAt;
};

}  // namespace engine
