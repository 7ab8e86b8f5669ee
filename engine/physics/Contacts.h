#pragma once
// Contacts and trigger entries, reported after each physics step to every
// component on the two colliders' objects (and on their bodies' objects) that
// also derives from CollisionListener:
//
//   class Brick : public engine::Component, public engine::CollisionListener {
//       void OnCollisionEnter(const engine::Collision& c) override { if (c.gameObject().tag == "Ball") Break(); }
//   };
//
// Collisions are reported between two solid colliders when at least one has a
// dynamic (not kinematic) body. Triggers fire when at least one of the two
// colliders has a body. A collider without a body that moves by its transform
// counts as a kinematic body from its first move on, so content moved by its
// transform into a trigger that has no body still raises enter and exit.
// A collider destroyed or switched off while touching sends no exit, to
// either side. Enter comes in the step the touch begins, Stay in every later
// step it lasts, Exit in the first step it has ended.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;                     // world position
    Vector3 normal;                    // points from the other collider towards this one
    float separation = 0;              // below 0 when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A contact as one of the two sides sees it.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other's body; nullptr when it has none
    Vector3 relativeVelocity;          // the other's velocity minus this one's, before the step
    std::vector<ContactPoint> contacts;
    GameObject& gameObject() const;    // the other collider's object
    Transform& transform() const;
};

// Derive a component from this as well to hear about contacts and triggers.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
};

}  // namespace engine
