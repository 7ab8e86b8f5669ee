#pragma once
// A character that walks the navigation mesh to a destination.
//
//   auto& agent = walker.AddComponent<engine::NavMeshAgent>();
//   agent.speed = 2;
//   agent.SetDestination(target);                 // a path round the obstacles
//   if (agent.remainingDistance() <= agent.stoppingDistance) ...   // arrived
//
// Every frame of game time (nothing while the time scale is 0) the agent speeds
// up at `acceleration` towards `speed` along its path, slows down to stop
// `stoppingDistance` short of its destination (with `autoBraking`), moves its
// object there (with `updatePosition`) and turns it about the up axis to face
// its way at `angularSpeed` (with `updateRotation`). Its object's origin stays
// on the mesh. The path is found at once: `pathPending` is always false.
// `isStopped` holds it on its path (it brakes at `acceleration`) until cleared.
// A switched-off agent does not move and forgets its path.
// Moving the object by its transform puts the agent where the object now is
// (on the nearest point of the mesh); its path is found again from there.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class NavMeshAgent : public Component {
    ENGINE_TYPE(NavMeshAgent)
public:
    // content
    float speed = 3.5f;              // top speed (m/s)
    float angularSpeed = 120;        // turning speed (degrees/s)
    float acceleration = 8;          // speeding up and braking (m/s²)
    float stoppingDistance = 0;      // stops this far short of the destination (m)
    bool autoBraking = true;         // slows down before the destination instead of stopping dead
    bool updatePosition = true;      // moves the object; off: only `nextPosition` moves
    bool updateRotation = true;      // turns the object to face its way
    // state
    bool isStopped = false;          // held on its path until cleared

    NavMeshAgent();
    ~NavMeshAgent() override;

    // Finds a path to the point of the mesh nearest `target`. False (and a
    // warning) when the agent is off, not on the mesh, or `target` is far from it.
    bool SetDestination(Vector3 target);
    // The point on the mesh it walks to (the last one set, after arrival too).
    Vector3 destination() const { return _destination; }
    // Distance left along the path; 0 without one.
    float remainingDistance() const { return _remaining; }
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return false; }
    // Current velocity (m/s).
    Vector3 velocity() const { return _velocity; }
    // Where the agent is on the mesh (the object's position with `updatePosition`).
    Vector3 nextPosition() const { return _position; }
    // Drops the path; the agent brakes where it is.
    void ResetPath();
    // Puts the agent (and its object) on the mesh point nearest `position`; false when none is near.
    bool Warp(Vector3 position);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Publish(Fields& f) const override;

    struct Motion;  // the path corridor on the mesh (inside the engine)

private:
    bool Place(Vector3 at);           // onto the mesh at `at`
    bool Plan();                      // a path from where it is to `_requested`
    bool Ready();                     // on the current mesh, caught up with its transform
    Vector3 Steer(float& maxStep);    // the velocity it wants and how far it may go; sets `_remaining`

    std::unique_ptr<Motion> _motion;
    Vector3 _requested;               // destination as asked for
    Vector3 _destination;             // destination on the mesh
    Vector3 _position;                // where it is on the mesh
    Vector3 _written;                 // the object's position when last seen or moved
    Vector3 _velocity;
    float _remaining = 0;
    bool _hasPath = false;
    bool _placed = false;             // on the mesh of `_generation`
    bool _replan = false;             // path to be found again before the next step
    bool _truncated = false;          // the path stopped short of the destination (too long)
    unsigned _generation = 0;         // the mesh it was placed on
};

}  // namespace engine
