#include "engine/camera/VirtualCameraBase.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
long long activations = 0;  // only its order matters, so it need not restart with a run
std::vector<VirtualCameraBase*>& Registry() {
    static std::vector<VirtualCameraBase*> all;
    return all;
}
}  // namespace

VirtualCameraBase::VirtualCameraBase() { Registry().push_back(this); }

VirtualCameraBase::~VirtualCameraBase() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<VirtualCameraBase*>& VirtualCameraBase::All() { return Registry(); }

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
