#pragma once
// Inside the engine: the one body world of the running scene, kept in step with
// the colliders, bodies and joints. It runs in every fixed step after the
// components' FixedUpdate: it brings shapes and moved objects up to date,
// advances the bodies, writes their places back to their transforms and then
// reports contacts (Contacts.h). Game code uses Physics.h, Rigidbody.h and Joint.h.
#include <memory>

#include "engine/core/Math.h"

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

    // One step of `seconds`; called by the fixed step.
    void Step(float seconds);
    void Clear();

    struct Impl;

private:
    PhysicsWorld();
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
