#include "engine/camera/CameraBrain.h"

#include "engine/camera/MixingCamera.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
// True when the camera sits inside a mix, which drives it.
bool InsideMix(const VirtualCameraBase& cam) {
    const Transform* parent = cam.transform().parent();
    return parent && parent->gameObject().GetComponentInParent<MixingCamera>() != nullptr;
}
}  // namespace

VirtualCameraBase* CameraBrain::ActiveVirtualCamera() const { return _active.get(); }

void CameraBrain::LateUpdate() {
    VirtualCameraBase* best = nullptr;
    float dt = Time::deltaTime();
    const auto& all = VirtualCameraBase::All();
    for (std::size_t i = 0; i < all.size(); ++i) {  // by index: a camera's update may add one
        VirtualCameraBase* cam = all[i];
        if (!cam->alive() || !cam->isLive() || InsideMix(*cam)) continue;
        cam->UpdateState(dt);  // cameras waiting their turn keep up, ready to take over in place
        if (!best || cam->Priority > best->Priority ||
            (cam->Priority == best->Priority && cam->activationOrder() > best->activationOrder()))
            best = cam;
    }
    _active = best;
    if (!best) return;
    const CameraState& state = best->State();
    Transform& self = transform();
    self.SetPosition(state.position);
    self.SetRotation(state.rotation);
    if (state.fieldOfView > 0)
        if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = state.fieldOfView;
}

void CameraBrain::Publish(Fields& f) const {
    VirtualCameraBase* cam = _active.get();
    f.Add("ActiveVirtualCamera", cam ? cam->gameObject().name : std::string());
}

}  // namespace engine
