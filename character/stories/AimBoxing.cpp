/*
 * Glides an object between two world points while its aim solvers stay on a pin. Update moves
 * towards TargetPos, or DefaultPos once GoBack has set IsBack; LateUpdate then solves the aims
 * from the new place. Arrival back turns off the solvers and the component.
 */
#include "character/stories/AimBoxing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

using engine::Vector3;

namespace {
constexpr float kGlideRate = 5;       // fraction of the way per second
constexpr float kArrived = 0.01f;

// The spherical blend of two points seen from the origin: direction and length blended apart.
Vector3 SlerpPoint(Vector3 a, Vector3 b, float t) {
    t = engine::Mathf::Clamp01(t);
    float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-5f || lb < 1e-5f) return Vector3::Lerp(a, b, t);
    Vector3 da = a / la, db = b / lb;
    // Rounding can push the dot of two unit vectors past 1, where acos gives NaN.
    float dot = std::clamp(Vector3::Dot(da, db), -1.f, 1.f);
    float theta = std::acos(dot);
    Vector3 dir;
    if (theta < 1e-4f) {
        dir = Vector3::Lerp(da, db, t).normalized();
    } else {
        float s = std::sin(theta);
        dir = da * (std::sin((1 - t) * theta) / s) + db * (std::sin(t * theta) / s);
    }
    return dir * (la + (lb - la) * t);
}
}  // namespace

AimBoxing::AimBoxing() { Bind("GoBack", &AimBoxing::GoBack); }

void AimBoxing::Update() {
    Vector3 goal = IsBack ? DefaultPos : TargetPos;
    // Covers a share of what is left, 5 * 0.02 = a tenth at 50 frames a second, so the glide slows
    // near its goal and kArrived has to end it.
    transform().SetPosition(SlerpPoint(transform().position(), goal, kGlideRate * engine::Time::deltaTime()));
    if (!IsBack || Vector3::Distance(transform().position(), DefaultPos) > kArrived) return;
    for (auto* aim : {aim1.get(), aim2.get()})
        if (aim) aim->SetEnabled(false);
    SetEnabled(false);
}

void AimBoxing::LateUpdate() {
    for (auto* aim : {aim1.get(), aim2.get()}) {
        if (!aim) continue;
        aim->target = pin;
        aim->Solve();
    }
}

void AimBoxing::Publish(engine::Fields& f) const { f.Add("IsBack", IsBack); }
