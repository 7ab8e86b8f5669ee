#include "engine/camera/VirtualCameraBase.h"

#include "engine/core/Time.h"

namespace engine {

namespace {
long long activations = 0;  // only its order matters, so it need not restart with a run
}

void VirtualCameraBase::OnEnable() {
    _activation = ++activations;
    _snap = true;  // a camera switched on starts in its place
}

void VirtualCameraBase::UpdateState(float deltaTime) {
    long long frame = Time::frameCount();
    if (frame == _updatedFrame) return;
    _updatedFrame = frame;
    _state = ComputeState(deltaTime, _snap);
    _snap = false;
}

}  // namespace engine
