/*
 * Turns a bone, or the solver's own object when none is set, by the shortest rotation that brings
 * its chosen axis towards the target.
 */
#include "engine/anim/AimSolver.h"

#include <algorithm>

namespace engine {

namespace {
Transform& BoneOf(const AimSolver& s) {
    GameObject* b = s.bone.get();
    return b ? b->transform() : s.transform();
}
}  // namespace

void AimSolver::Solve() {
    GameObject* t = target.get();
    if (!t || !isActiveAndEnabled() || weight <= 0) return;
    Transform& b = BoneOf(*this);
    Vector3 aimed = b.rotation() * axis;
    Vector3 wanted = t->transform().position() - b.position();
    if (aimed.sqrMagnitude() < 1e-8f || wanted.sqrMagnitude() < 1e-8f) return;
    Quaternion turn = Quaternion::FromToRotation(aimed, wanted);
    float angle = Quaternion::Angle(Quaternion::identity(), turn);
    // The cap comes before the weight: 120 degrees off with maxAngle 90 and weight 0.5 turns 45.
    float limit = std::min(angle, maxAngle) * std::clamp(weight, 0.f, 1.f);
    Quaternion limited = Quaternion::RotateTowards(Quaternion::identity(), turn, limit);
    b.SetRotation(limited * b.rotation());
}

// Measures the bone as it stands now, whatever the weight or enabled state.
float AimSolver::AngleToTarget() const {
    GameObject* t = target.get();
    if (!t) return 0;
    const Transform& b = BoneOf(*this);
    return Vector3::Angle(b.rotation() * axis, t->transform().position() - b.position());
}

}  // namespace engine
