#pragma once
// The camera rig: virtual cameras (engine/camera/VirtualCamera.h: a follow camera
// with follow and aim targets, offsets and smoothing; engine/camera/MixingCamera.h:
// two of them mixed by weights) work out poses, and the CameraBrain on a real
// Camera's object puts that camera where the live virtual camera with the highest
// Priority stands, in its late update (every live virtual camera is updated then,
// so one waiting its turn takes over in place). On equal priority the camera switched on last
// wins, so switching a virtual camera on takes over and switching it off hands
// back. With no live virtual camera the real camera is left where it is.
#include "engine/camera/VirtualCameraBase.h"

namespace engine {

class CameraBrain : public Component {
    ENGINE_TYPE(CameraBrain)
public:
    // The virtual camera that drives the camera now (nullptr: none).
    VirtualCameraBase* ActiveVirtualCamera() const;

    void LateUpdate() override;
    void Publish(Fields& f) const override;

private:
    Weak<VirtualCameraBase> _active;
};

}  // namespace engine
