#pragma once
// Inside the engine: the one body world of the running scene, kept in step with
// the colliders, bodies and joints. It runs in every fixed step after the
// components' FixedUpdate: it brings shapes and moved objects up to date,
// advances the bodies, writes their places back to their transforms and then
// reports contacts (Contacts.h). Game code uses Physics.h, Rigidbody.h and Joint.h.
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

namespace engine {

class Collider;
class Rigidbody;
class ConfigurableJoint;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    ~PhysicsWorld();

    // Takes the collider in at the next step: alone, as it is; a body's, by grouping the body again.
    void ColliderAdded(Collider* c);
    // Forgets the collider's touches without exits and takes it out at the next step.
    void ColliderRemoved(Collider* c);
    void BodyChanged(Rigidbody* b, bool on);
    void JointChanged(ConfigurableJoint* j, bool on);
    // The number of kept bodies and lone colliders (for the scene dump and tests).
    int objectCount() const;
    Vector3 gravity() const;
    // The layer pairs that pass through each other (Physics::IgnoreLayerCollision).
    void IgnoreLayers(int a, int b, bool ignore);
    bool IgnoresLayers(int a, int b) const;
    void SetGravity(Vector3 g);

    // The ray casts' broad phase. Marks the colliders whose boxes in the body world the ray
    // crosses within `maxDistance` (in the body world's held places) and returns the mark;
    // 0 for a ray of no direction, which passes nothing by.
    long long MarkAlongRay(const Ray& ray, float maxDistance);
    // Whether a cast with this mark may pass the collider by: its place in the body world is
    // current as of the last step (a still collider alone, or part of a sleeping body), it
    // has not been switched on or off since, and the ray did not come near its box.
    bool PassesBy(const Collider& c, long long mark) const {
        return mark != 0 && c._settledIn == _settled && c._rayMark != mark;
    }

    // One step of `seconds`; called by the fixed step.
    void Step(float seconds);
    void Clear();

    struct Impl;

private:
    PhysicsWorld();
    // Marks the colliders whose places in the body world are current after a step.
    void MarkSettled();
    std::unique_ptr<Impl> _impl;
    long long _settled = 0;  // steps taken; a collider marked with it is settled
    long long _rays = 0;     // ray casts through the broad phase
};

}  // namespace engine
