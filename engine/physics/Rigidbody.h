#pragma once
// A body the physics step moves: gravity, forces, collisions and joints. Its
// shape is made of the solid colliders on its object and below it (those not
// under another body); trigger colliders ride along and report entries. The
// step runs after the components' FixedUpdate, every Time::fixedDeltaTime.
//
//   auto& body = ball.AddComponent<engine::Rigidbody>();
//   body.useGravity = false;
//   body.collisionDetectionMode = engine::CollisionDetectionMode::Continuous;  // fast and small
//   body.SetVelocity({0, 0, 30});
//
// A kinematic body is moved by its transform (or MovePosition) and pushes
// dynamic bodies without being pushed; made dynamic again, it starts at rest
// (unless a velocity is written). The body turns about its object's
// origin. Velocities read and written between steps are the body's own.
// Bodies at rest fall asleep and wake when touched, pushed or written to.
#include "engine/core/Object.h"

namespace engine {

enum class ForceMode {
    Force,           // newtons over the next step (mass counts)
    Acceleration,    // units/s² over the next step (mass does not count)
    Impulse,         // an instant push (mass counts)
    VelocityChange,  // an instant change of velocity (mass does not count)
};

enum class CollisionDetectionMode { Discrete, Continuous };

// Freezing bits for Rigidbody::constraints, per world axis.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
        FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64,
        FreezePosition = 14, FreezeRotation = 112, FreezeAll = 126,
    };
};

class Rigidbody : public Component {
    ENGINE_TYPE(Rigidbody)
public:
    // content
    float mass = 1;                 // kilograms
    float drag = 0;                 // slowing of its motion per second
    float angularDrag = 0.05f;      // slowing of its turning per second
    bool useGravity = true;
    bool isKinematic = false;       // moved by its transform, not by forces
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;  // Continuous: never passes through thin walls
    int solverIterations = 6;       // contact and joint accuracy; the world uses the highest of its bodies
    float maxAngularVelocity = 7;   // radians per second

    // Mass from the volume of its colliders times `density` (kg per cubic unit).
    void SetDensity(float density);
    Vector3 velocity() const { return _velocity; }
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const { return _angularVelocity; }  // radians per second, world axes
    void SetAngularVelocity(Vector3 w);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A torque about the body's own axes.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // Moves the body to a world position / rotation (kinematic bodies carry others along).
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    bool IsSleeping() const { return _sleeping; }
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void Publish(Fields& f) const override;

private:
    friend class PhysicsWorld;
    // state
    Vector3 _velocity, _angularVelocity;
    Vector3 _force, _torque;            // to apply over the next step
    Vector3 _angularAcceleration;       // torque given as acceleration, for the next step
    Vector3 _torqueImpulse;             // to apply at the next step
    bool _velocityWritten = false, _angularWritten = false;
    bool _sleeping = false;
    int _wakeRequest = 0;               // 1: wake, -1: sleep, at the next step
};

}  // namespace engine
