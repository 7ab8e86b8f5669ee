/*
 * Moves its own transform towards the follow target, turns it towards the aim target, and returns
 * the result as the camera state. The move comes first because the aim direction is measured from
 * the new position. The transform also holds the pose smoothing continues from, so moving it
 * elsewhere changes where the next step starts.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

namespace engine {

namespace {
// The part of `amount` covered in a frame of `dt` when `time` seconds cover all but 1%.
float Damped(float amount, float time, float dt) {
    if (time <= 0) return amount;
    // The factor is the natural logarithm of 100, so dt equal to `time` leaves 1%. Two frames of
    // half that each leave 10%, again 1% together, so the easing does not depend on the frame
    // rate.
    return amount * (1 - std::exp(-4.6051702f * dt / time));
}
}  // namespace

Transform* VirtualCamera::Follow() const { return _follow ? &_follow->transform() : nullptr; }
void VirtualCamera::SetFollow(Transform* target) { _follow = target ? &target->gameObject() : nullptr; }
Transform* VirtualCamera::LookAt() const { return _lookAt ? &_lookAt->transform() : nullptr; }
void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target ? &target->gameObject() : nullptr; }

Quaternion VirtualCamera::FollowAxes(const Transform& target) const {
    if (followInWorldAxes) return Quaternion::identity();
    // Flattening the heading keeps the target's pitch and roll out of the offset. A target facing
    // straight up or down has no heading left, so world axes are used.
    Vector3 ahead = Vector3::ProjectOnPlane(target.forward(), Vector3::up());
    return ahead.sqrMagnitude() < 1e-8f ? Quaternion::identity() : Quaternion::LookRotation(ahead);
}

Vector3 VirtualCamera::DesiredPosition() const {
    const Transform* target = Follow();
    if (!target) return transform().position();
    return target->position() + FollowAxes(*target) * followOffset;
}

CameraState VirtualCamera::ComputeState(float deltaTime, bool snap) {
    Transform& self = transform();
    if (const Transform* target = Follow()) {
        Vector3 goal = DesiredPosition();
        if (snap) {
            self.SetPosition(goal);
        } else {
            // Each axis of the heading eases with its own damping.
            Quaternion axes = FollowAxes(*target);
            // The gap is turned into heading axes for damping, and the step is turned back into
            // world axes below.
            Vector3 gap = axes.inverse() * (goal - self.position());
            Vector3 step{Damped(gap.x, damping.x, deltaTime), Damped(gap.y, damping.y, deltaTime),
                         Damped(gap.z, damping.z, deltaTime)};
            self.SetPosition(self.position() + axes * step);
        }
    }
    if (const Transform* aim = LookAt()) {
        Vector3 point = aim->position() + aim->rotation() * trackedObjectOffset;
        Vector3 toward = point - self.position();
        // A point at the camera itself gives no direction, so the rotation is kept.
        if (toward.sqrMagnitude() > 1e-10f) {
            Quaternion goal = Quaternion::LookRotation(toward);
            if (snap || aimDamping <= 0)
                self.SetRotation(goal);
            else
                self.SetRotation(Quaternion::Slerp(self.rotation(), goal, Damped(1, aimDamping, deltaTime)));
        }
    }
    return {self.position(), self.rotation(), fieldOfView};
}

void VirtualCamera::Publish(Fields& f) const {
    auto vector = [](Vector3 v) {
        return Fields::Format(v.x) + " " + Fields::Format(v.y) + " " + Fields::Format(v.z);
    };
    f.Add("Priority", Priority);
    f.Add("followOffset", vector(followOffset));
    f.Add("trackedObjectOffset", vector(trackedObjectOffset));
    f.Add("Follow", _follow ? _follow->name : std::string());
    f.Add("LookAt", _lookAt ? _lookAt->name : std::string());
}

}  // namespace engine
