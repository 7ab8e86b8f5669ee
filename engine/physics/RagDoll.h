#pragma once
// A rag doll: limb bodies joined by joints, each standing for one animated part
// (a bone) of a character. The mapping weight says who leads:
//   0  the limbs are kinematic and take their bones' animated pose after every
//      frame's animation (queries on the limbs' layer find them where the
//      character is seen);
//   >0 the limbs are simulated (gravity, contacts, their joints), and after the
//      animation each bone is put between its animated pose and its limb's pose
//      by the weight: at 1 the body lies exactly as the limbs fell.
//
//   auto& doll = puppet.AddComponent<engine::RagDoll>();      // under the character
//   doll.root = &character;
//   int pelvis = doll.AddLimb("Pelvis", body, engine::LimbShape::Box({1, 1.2f, 0.9f}, {0, 0.95f, 0}), -1, 10);
//   doll.AddLimb("Hand", arm, engine::LimbShape::Capsule(0.12f, 0.6f, {0, -0.3f, 0}), pelvis, 1);
//   doll.SetMappingWeight(1);           // from now on physics moves the body
//
// Behaviours (RagDollBehaviour, on the doll's object) decide how simulated limbs
// move: pinned, each limb is pulled towards its bone's animated pose; unpinned,
// only gravity, contacts and the joints move it. An unpinned behaviour that may
// get up pins itself again once the limbs have lain still for `getUpDelay` s.
// Limbs are added parents first; a limb's joint sits on the limb, at `anchor`.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Rigidbody;
class ConfigurableJoint;

// The collider of a limb, in the limb's (the bone's) local space.
struct LimbShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 size{1, 1, 1};   // box
    float radius = 0.5f;     // sphere, capsule
    float height = 2;        // capsule, end to end
    int direction = 1;       // capsule axis: 0 x, 1 y, 2 z
    static LimbShape Box(Vector3 size, Vector3 center = {});
    static LimbShape Sphere(float radius, Vector3 center = {});
    static LimbShape Capsule(float radius, float height, Vector3 center = {}, int direction = 1);
};

class RagDoll : public Component {
    ENGINE_TYPE(RagDoll)
public:
    struct Limb {
        Weak<GameObject> bone;           // the animated part
        Weak<Rigidbody> body;            // the limb's body, on an object of its own below the doll
        Weak<ConfigurableJoint> joint;   // to the parent limb (none for the first)
        int parent = -1;
    };

    // content
    Weak<GameObject> root;      // the character: it stands up where its first limb lies when the weight goes back to 0
    int layer = 0;              // the limbs' layer
    float pinStrength = 0.5f;   // share of the way to the animated pose a pinned limb is pushed each step (0..1)
    float limbDrag = 0.2f;      // the limbs' drag, so a fallen body comes to rest

    // The limb for `bone`: a body named `name` at the bone's pose, with `shape`, of `mass` kg,
    // joined at `anchor` (limb space) to limb `parent` (-1: none) and turning up to `swing`
    // degrees each way there (0: freely). Returns its index; -1 (and a warning) for a bad parent.
    int AddLimb(const std::string& name, Transform& bone, const LimbShape& shape, int parent, float mass,
                Vector3 anchor = {}, float swing = 0);
    const std::vector<Limb>& limbs() const { return _limbs; }
    // The limb named `name`; -1 when none.
    int LimbIndex(const std::string& name) const;

    float mappingWeight() const { return _weight; }
    // 0: the animation leads; 1: physics does. Going back to 0 from above it moves `root`
    // (across the ground) to where the first limb lies, so the body gets up where it fell.
    void SetMappingWeight(float weight);
    // The solver iterations of every limb (the step uses the highest of its bodies).
    void SetSolverIterations(int iterations);
    // True when some enabled behaviour on the doll's object is pinned (none: pinned).
    bool pinned() const;
    // The fastest limb's speed (units/s).
    float LimbSpeed() const;

    void FixedUpdate() override;
    void LateUpdate() override;
    void Publish(Fields& f) const override;

private:
    struct Pose {
        Vector3 localPosition;     // the bone's animated local pose
        Quaternion localRotation;
        Vector3 position;          // and its world pose, this frame
        Quaternion rotation;
        Vector3 writtenPosition;   // the local pose the doll last wrote (the animator had not moved it since)
        Quaternion writtenRotation;
        bool written = false;
    };
    void ReadAnimatedPose();
    void SetKinematic(bool on);
    std::vector<Limb> _limbs;
    std::vector<Pose> _poses;      // state, by limb
    float _weight = 0;             // state
    bool _posed = false;           // state: an animated pose has been read
};

// How a rag doll's simulated limbs move.
class RagDollBehaviour : public Component {
    ENGINE_TYPE(RagDollBehaviour)
public:
    enum class State { Pinned, Unpinned };
    // content
    bool canGetUp = true;       // an unpinned doll pins itself again once it lies still
    float getUpDelay = 1;       // seconds of lying still before it does
    float stillSpeed = 0.3f;    // limbs slower than this (units/s) count as still
    // state
    State state = State::Pinned;

    void SetState(State s);
    void Update() override;
    void Publish(Fields& f) const override;

private:
    float _still = 0;           // seconds the limbs have lain still
};

}  // namespace engine
