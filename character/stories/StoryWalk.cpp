/*
 * Moves or turns a transform by one frame's share and reports whether it has arrived, so a caller
 * repeats the call each frame until it returns true. No state is kept between calls. Turning works
 * on headings, which lie kFrontYaw away from the object's own yaw.
 */
#include "character/stories/StoryWalk.h"

#include <cmath>

using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Vector3;

namespace StoryWalk {

namespace {
constexpr float kFacingTolerance = 0.5f;  // degrees

Vector3 Flat(Vector3 from, Vector3 to) { return {to.x - from.x, 0, to.z - from.z}; }
}  // namespace

bool Walk(engine::Transform& mover, Vector3 target, float moveSpeed, float rotateSpeed, float dt, float arrive) {
    Vector3 at = mover.position();
    Vector3 flat = Flat(at, target);
    if (flat.magnitude() <= arrive) return true;
    // For a target straight along +z the look yaw is 0 and the body's yaw becomes -180; adding
    // kFrontYaw back below makes the face point along +z.
    Quaternion look = Quaternion::LookRotation(flat) * Quaternion::Euler(0, -kFrontYaw, 0);
    mover.SetRotation(Quaternion::Slerp(mover.rotation(), look, Clamp01(rotateSpeed * dt)));
    Vector3 face = mover.rotation() * Quaternion::Euler(0, kFrontYaw, 0) * Vector3::forward();
    // The step follows the face as turned so far, not the line to the target, so the path is a
    // curve until the turn is done.
    mover.SetPosition(at + face * (moveSpeed * dt));
    return Flat(mover.position(), target).magnitude() <= arrive;
}

bool Step(engine::Transform& mover, Vector3 target, float moveSpeed, float dt) {
    Vector3 next = Vector3::MoveTowards(mover.position(), target, moveSpeed * dt);
    mover.SetPosition(next);
    return Vector3::Distance(next, target) < 1e-4f;
}

bool Glide(engine::Transform& mover, Vector3 target, float rate, float dt, float arrive) {
    Vector3 at = mover.position();
    mover.SetPosition(at + (target - at) * Clamp01(rate * dt));
    return Vector3::Distance(mover.position(), target) <= arrive;
}

float Heading(const engine::Transform& mover) {
    float y = std::fmod(mover.eulerAngles().y + kFrontYaw, 360.f);
    // fmod keeps the sign of its input: -90 comes out as -90 and is lifted to 270.
    return y < 0 ? y + 360 : y;
}

void SetHeading(engine::Transform& mover, float heading) {
    Vector3 e = mover.eulerAngles();
    e.y = heading - kFrontYaw;
    mover.SetEulerAngles(e);
}

bool Facing(const engine::Transform& mover, float heading) {
    return std::fabs(engine::Mathf::DeltaAngle(Heading(mover), heading)) <= kFacingTolerance;
}

bool TurnTo(engine::Transform& mover, float heading, float rate, float dt) {
    if (Facing(mover, heading)) return true;
    float now = Heading(mover);
    // From 350 to 10 the shortest angle is +20, so a fraction of 0.5 sets 360, which Heading reads
    // back as 0.
    SetHeading(mover, now + engine::Mathf::DeltaAngle(now, heading) * Clamp01(rate * dt));
    return Facing(mover, heading);
}

}  // namespace StoryWalk
