/*
 * Swings a bone after a simulated tip that lags behind its rest place. The first enable stores the
 * rest rotation, and each enable puts the tip at rest. LateUpdate then springs the tip in world
 * space and rebuilds the local rotation from the stored rest, so swings do not add up over frames.
 * Disabling puts the rest rotation back.
 */
#include "engine/physics/DynamicBone.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {
// The shortest rotation that turns direction `from` onto `to`.
Quaternion FromTo(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = std::clamp(Vector3::Dot(a, b), -1.f, 1.f);
    Vector3 axis = Vector3::Cross(a, b);
    if (axis.sqrMagnitude() < 1e-10f) return d > 0 ? Quaternion::identity() : Quaternion::AngleAxis(180, Vector3::right());
    return Quaternion::AngleAxis(std::acos(d) * Mathf::Rad2Deg, axis);
}
}  // namespace

Vector3 DynamicBone::RestTip() const {
    const Transform& t = transform();
    // Built on the stored rest rotation, not the current one, or the last swing would feed back
    // into the target.
    Vector3 local = _restRotation * Vector3::Scale(t.localScale, tip) + t.localPosition;
    return t.parent() ? t.parent()->TransformPoint(local) : local;
}

void DynamicBone::OnEnable() {
    if (!_hasRest) {
        _restRotation = transform().localRotation;
        _hasRest = true;
    }
    _tipPosition = RestTip();
    _tipVelocity = {};
    _angle = 0;
}

void DynamicBone::OnDisable() {
    if (_hasRest) transform().localRotation = _restRotation;
    _angle = 0;
}

void DynamicBone::LateUpdate() {
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    Transform& t = transform();
    Vector3 target = RestTip();
    // A damped spring pulls the tip towards where it would be at rest.
    _tipVelocity += (target - _tipPosition) * (stiffness * dt);
    // Held at 0 or above: a damping of 10 over 0.2 s would give -1 and reverse the velocity.
    _tipVelocity = _tipVelocity * std::max(0.f, 1 - damping * dt);
    _tipPosition += _tipVelocity * dt;

    Vector3 root = t.position();
    Vector3 restDir = target - root, nowDir = _tipPosition - root;
    if (restDir.sqrMagnitude() < 1e-10f || nowDir.sqrMagnitude() < 1e-10f) return;
    // The turn from the rest direction to the tip's, in the parent's space, limited to maxAngle.
    Quaternion parentRot = t.parent() ? t.parent()->rotation() : Quaternion::identity();
    Vector3 a = parentRot.inverse() * restDir, b = parentRot.inverse() * nowDir;
    float d = std::clamp(Vector3::Dot(a.normalized(), b.normalized()), -1.f, 1.f);
    _angle = std::acos(d) * Mathf::Rad2Deg;
    Quaternion swing = FromTo(a, b);
    if (_angle > maxAngle) {
        // With a swing of 90 degrees and a maxAngle of 30, a third of the turn is kept.
        swing = Quaternion::Slerp(Quaternion::identity(), swing, maxAngle / _angle);
        _angle = maxAngle;
    }
    t.localRotation = swing * _restRotation;
}

void DynamicBone::Publish(Fields& f) const { f.Add("angle", _angle); }

}  // namespace engine
