/*
 * Keeps a set of physics limbs and a character's animated bones in step, in whichever direction
 * the mapping weight asks. LateUpdate first recovers the pure animated pose into `_poses`, then
 * either moves the limbs onto it (weight 0) or blends each bone towards its limb. FixedUpdate uses
 * that stored pose as the target for pinned limbs, so it does nothing until a LateUpdate has run.
 * `_limbs` and `_poses` share one index, and a parent's index is below its child's. The
 * behaviour's state decides the pinning and its timer ends an unpinned spell.
 */
#include "engine/physics/RagDoll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

LimbShape LimbShape::Box(Vector3 size, Vector3 center) { return {Kind::Box, center, size}; }
// The braces fill the fields in declaration order, so the unused box size must be given to reach
// the radius.
LimbShape LimbShape::Sphere(float radius, Vector3 center) { return {Kind::Sphere, center, {1, 1, 1}, radius}; }
LimbShape LimbShape::Capsule(float radius, float height, Vector3 center, int direction) {
    return {Kind::Capsule, center, {1, 1, 1}, radius, height, direction};
}

namespace {
void AddShape(GameObject& g, const LimbShape& s) {
    switch (s.kind) {
        case LimbShape::Kind::Box: {
            auto& c = g.AddComponent<BoxCollider>();
            c.size = s.size;
            c.center = s.center;
            break;
        }
        case LimbShape::Kind::Sphere: {
            auto& c = g.AddComponent<SphereCollider>();
            c.radius = s.radius;
            c.center = s.center;
            break;
        }
        case LimbShape::Kind::Capsule: {
            auto& c = g.AddComponent<CapsuleCollider>();
            c.radius = s.radius;
            c.height = s.height;
            c.center = s.center;
            c.direction = s.direction;
            break;
        }
    }
}

// The turn that takes `from` to `to`, as an angular velocity over `seconds` (radians per second).
Vector3 TurnRate(Quaternion from, Quaternion to, float seconds) {
    Quaternion d = to * from.inverse();
    // q and -q are the same turn; a non-negative w picks the short way, so 350 degrees one way
    // becomes 10 degrees the other.
    if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
    float s = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (s < 1e-6f || seconds <= 0) return {};
    // A quarter turn has s and w near 0.707, giving 1.571 radians; over 0.02 s that is about 78.5
    // rad/s.
    float angle = 2 * std::atan2(s, d.w);
    return Vector3{d.x, d.y, d.z} * (angle / s / seconds);
}
}  // namespace

int RagDoll::AddLimb(const std::string& name, Transform& bone, const LimbShape& shape, int parent, float mass,
                     Vector3 anchor, float swing) {
    // Only a limb already added can be a parent, which keeps parents first in the list. The check
    // comes before the object is created, so a refused limb leaves nothing behind.
    if (parent < -1 || parent >= int(_limbs.size())) {
        Log::Warning("RagDoll '" + gameObject().name + "': limb '" + name + "' has no parent limb " + std::to_string(parent));
        return -1;
    }
    GameObject& g = GameObject::Create(name, &transform());
    g.layer = layer;
    g.transform().SetPosition(bone.position());
    g.transform().SetRotation(bone.rotation());
    AddShape(g, shape);
    auto& body = g.AddComponent<Rigidbody>();
    body.mass = mass;
    body.drag = limbDrag;
    body.angularDrag = 1;
    // A limb added while the weight is above 0 is simulated at once.
    body.isKinematic = _weight <= 0;
    Limb limb;
    limb.bone = &bone.gameObject();
    limb.body = &body;
    limb.parent = parent;
    if (parent >= 0) {
        auto& joint = g.AddComponent<ConfigurableJoint>();
        joint.anchor = anchor;
        if (swing > 0) {
            joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = ConfigurableJointMotion::Limited;
            joint.angularLimit = swing;
        }
        joint.Connect(_limbs[size_t(parent)].body.get());
        limb.joint = &joint;
    }
    _limbs.push_back(limb);
    // Seeding the pose from the bone gives a limb added later a usable target before the next
    // LateUpdate.
    Pose pose;
    pose.localPosition = bone.localPosition;
    pose.localRotation = bone.localRotation;
    pose.position = bone.position();
    pose.rotation = bone.rotation();
    _poses.push_back(pose);
    return int(_limbs.size()) - 1;
}

int RagDoll::LimbIndex(const std::string& name) const {
    // With duplicate names the lowest index wins; limbs whose body is gone are passed over.
    for (size_t i = 0; i < _limbs.size(); ++i)
        if (Rigidbody* b = _limbs[i].body.get(); b && b->gameObject().name == name) return int(i);
    return -1;
}

void RagDoll::SetKinematic(bool on) {
    for (const Limb& l : _limbs)
        if (Rigidbody* b = l.body.get()) {
            b->isKinematic = on;
            if (!on) {
                b->SetVelocity({});
                b->SetAngularVelocity({});
            }
        }
}

void RagDoll::SetMappingWeight(float weight) {
    weight = std::clamp(weight, 0.f, 1.f);
    // Only crossing 0 switches the bodies; going from 0.3 to 0.8 changes just the blend.
    if (weight > 0 && _weight <= 0) SetKinematic(false);
    if (weight <= 0 && _weight > 0) {
        // Stand up where the body lies: the first limb's animated place goes over where it fell.
        GameObject* r = root.get();
        Rigidbody* first = _limbs.empty() ? nullptr : _limbs[0].body.get();
        if (r && first && _posed) {
            // If the first limb was animated at (2, 1, 0) and lies at (5, 0.2, 1), the root moves
            // by (3, 0, 1) and keeps its own height.
            Vector3 shift = first->transform().position() - _poses[0].position;
            shift.y = 0;
            r->transform().SetPosition(r->transform().position() + shift);
        }
        SetKinematic(true);
    }
    _weight = weight;
}

void RagDoll::SetSolverIterations(int iterations) {
    for (const Limb& l : _limbs)
        if (Rigidbody* b = l.body.get()) b->solverIterations = iterations;
}

bool RagDoll::pinned() const {
    auto behaviours = gameObject().GetComponents<RagDollBehaviour>();
    bool any = false;
    for (RagDollBehaviour* b : behaviours) {
        if (!b->isActiveAndEnabled()) continue;
        any = true;
        // One pinned behaviour outweighs any number of unpinned ones.
        if (b->state == RagDollBehaviour::State::Pinned) return true;
    }
    return !any;
}

float RagDoll::LimbSpeed() const {
    float fastest = 0;
    for (const Limb& l : _limbs)
        if (Rigidbody* b = l.body.get()) fastest = std::max(fastest, b->velocity().magnitude());
    return fastest;
}

void RagDoll::ReadAnimatedPose() {
    // A bone the animator did not write since the doll did still holds the doll's pose: its
    // animated pose is the one read before.
    for (size_t i = 0; i < _limbs.size(); ++i) {
        GameObject* g = _limbs[i].bone.get();
        if (!g) continue;
        Transform& t = g->transform();
        Pose& p = _poses[i];
        if (p.written && t.localPosition == p.writtenPosition && t.localRotation == p.writtenRotation) {
            // Without putting the animated pose back, the blend would feed on itself: at weight
            // 0.5, with animation at 0 and limb at 10, the bone gets 5, then 7.5, and creeps on to
            // the limb.
            t.localPosition = p.localPosition;
            t.localRotation = p.localRotation;
        } else {
            p.localPosition = t.localPosition;
            p.localRotation = t.localRotation;
        }
        p.written = false;
    }
    // World poses need a second pass, since a bone's place depends on its ancestors' local poses,
    // which the first pass may still be restoring.
    for (size_t i = 0; i < _limbs.size(); ++i)
        if (GameObject* g = _limbs[i].bone.get()) {
            _poses[i].position = g->transform().position();
            _poses[i].rotation = g->transform().rotation();
        }
    _posed = true;
}

void RagDoll::FixedUpdate() {
    if (_weight <= 0 || !_posed || !pinned()) return;
    float dt = Time::fixedDeltaTime();
    if (dt <= 0) return;
    // Pinned: each limb is pushed part of the way to its animated pose.
    for (size_t i = 0; i < _limbs.size(); ++i) {
        Rigidbody* b = _limbs[i].body.get();
        if (!b || b->isKinematic) continue;
        Transform& t = b->transform();
        // The full velocity would close the gap in one step: 0.1 units in 0.02 s is 5 units/s.
        // From rest at strength 0.5 the limb gets 2.5, and what it already had is blended in, not
        // discarded.
        b->SetVelocity(Vector3::Lerp(b->velocity(), (_poses[i].position - t.position()) / dt, pinStrength));
        b->SetAngularVelocity(Vector3::Lerp(b->angularVelocity(), TurnRate(t.rotation(), _poses[i].rotation, dt), pinStrength));
    }
}

void RagDoll::LateUpdate() {
    // Must come before any bone is written below, or the blend would be read as animation.
    ReadAnimatedPose();
    if (_weight <= 0) {
        for (size_t i = 0; i < _limbs.size(); ++i)
            if (Rigidbody* b = _limbs[i].body.get()) {
                b->transform().SetPosition(_poses[i].position);
                b->transform().SetRotation(_poses[i].rotation);
            }
        return;
    }
    // Parents first, so that each bone's world pose is written after its parent's.
    for (size_t i = 0; i < _limbs.size(); ++i) {
        GameObject* g = _limbs[i].bone.get();
        Rigidbody* b = _limbs[i].body.get();
        if (!g || !b) continue;
        Transform& t = g->transform();
        t.SetPosition(Vector3::Lerp(_poses[i].position, b->transform().position(), _weight));
        t.SetRotation(Quaternion::Slerp(_poses[i].rotation, b->transform().rotation(), _weight));
        // Read back after both writes, as local values, because that is what ReadAnimatedPose
        // compares next frame to tell whether the animator has touched the bone.
        _poses[i].writtenPosition = t.localPosition;
        _poses[i].writtenRotation = t.localRotation;
        _poses[i].written = true;
    }
}

void RagDoll::Publish(Fields& f) const {
    f.Add("mappingWeight", _weight);
    f.Add("pinned", pinned());
    f.Add("limbs", int(_limbs.size()));
}

void RagDollBehaviour::SetState(State s) {
    state = s;
    _still = 0;
}

void RagDollBehaviour::Update() {
    RagDoll* doll = GetComponent<RagDoll>();
    if (state != State::Unpinned || !canGetUp || !doll) {
        _still = 0;
        return;
    }
    // LimbSpeed is the fastest limb's, so one twitching hand restarts the count: 0.6 s of rest
    // followed by a speed of 0.5 goes back to 0 with the default `stillSpeed`.
    _still = doll->LimbSpeed() < stillSpeed ? _still + Time::deltaTime() : 0;
    // Pinning only lets FixedUpdate pull the limbs again; the mapping weight stays as it was.
    if (_still >= getUpDelay) SetState(State::Pinned);
}

void RagDollBehaviour::Publish(Fields& f) const {
    f.Add("state", state == State::Pinned ? "Pinned" : "Unpinned");
    f.Add("canGetUp", canGetUp);
}

}  // namespace engine
