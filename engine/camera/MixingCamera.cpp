/*
 * Blends the poses of two child cameras into one. An update looks both children up afresh, drops
 * those switched off, and updates the rest before reading their states. Position, rotation and
 * field of view are then interpolated by the second camera's share of the weights.
 */
#include "engine/camera/MixingCamera.h"

#include <algorithm>

namespace engine {

VirtualCameraBase* MixingCamera::ChildCamera(int index) const {
    int seen = 0;
    for (Transform* child : transform().children()) {
        auto* cam = child->gameObject().GetComponent<VirtualCameraBase>();
        if (!cam) continue;
        // Children without a camera take no index. Being switched on is not tested here, so
        // turning the first camera off does not move the second to index 0.
        if (seen++ == index) return cam;
    }
    return nullptr;
}

void MixingCamera::SetWeight(int index, float weight) {
    if (index == 0) weight0 = weight;
    if (index == 1) weight1 = weight;
}

float MixingCamera::GetWeight(int index) const { return index == 0 ? weight0 : index == 1 ? weight1 : 0; }

float MixingCamera::SecondShare() const {
    // Weights 1 and 3 give 3 / 4 = 0.75. The test on the sum avoids dividing by zero.
    float a = std::max(0.f, weight0), b = std::max(0.f, weight1);
    return a + b > 0 ? b / (a + b) : 0;
}

CameraState MixingCamera::ComputeState(float deltaTime, bool) {
    VirtualCameraBase* first = ChildCamera(0);
    VirtualCameraBase* second = ChildCamera(1);
    // Only cameras switched on take part; one alone has the whole mix.
    if (first && !first->isLive()) first = nullptr;
    if (second && !second->isLive()) second = nullptr;
    if (!first && !second) return {transform().position(), transform().rotation(), fieldOfView};
    if (first) first->UpdateState(deltaTime);
    if (second) second->UpdateState(deltaTime);
    float share = !second ? 0 : !first ? 1 : SecondShare();
    // With one camera out, both references name the other, so the blend returns its pose.
    const CameraState& a = (first ? first : second)->State();
    const CameraState& b = (second ? second : first)->State();
    CameraState mixed{Vector3::Lerp(a.position, b.position, share), Quaternion::Slerp(a.rotation, b.rotation, share),
                      0};
    float fa = a.fieldOfView, fb = b.fieldOfView;
    // A lens of 0 means unset and must not be blended: 60 and 0 at share 0.25 give 60, not 45.
    mixed.fieldOfView = fa > 0 && fb > 0 ? fa + (fb - fa) * share : (share < 0.5f ? fa : fb);
    if (mixed.fieldOfView <= 0) mixed.fieldOfView = fieldOfView;
    return mixed;
}

void MixingCamera::Publish(Fields& f) const {
    f.Add("Priority", Priority);
    f.Add("weight0", weight0);
    f.Add("weight1", weight1);
}

}  // namespace engine
