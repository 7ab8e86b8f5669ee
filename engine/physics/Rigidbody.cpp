/*
 * Collects what game code asks of a body between physics steps. Lasting forces and torques add up
 * in accumulators, while changes of velocity take effect in the stored value at once and raise a
 * written flag beside it. Nothing here moves the body by its velocity or empties the accumulators;
 * PhysicsWorld is a friend and can reach both. Enabling or disabling the component reports the
 * body to PhysicsWorld.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetDensity(float density) {
    float volume = 0;
    for (Collider* c : GetComponentsInChildren<Collider>())
        if (!c->isTrigger && c->attachedRigidbody() == this) volume += c->Volume();
    // Without any solid volume the old mass stays, so it never drops to zero here. Volumes 1 and 3
    // at density 2 give mass 8.
    if (volume > 0) mass = density * volume;
}

void Rigidbody::SetVelocity(Vector3 v) {
    _velocity = v;
    _velocityWritten = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    _angularVelocity = w;
    _angularWritten = true;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    // The floor keeps the impulse division finite when mass is zero. With mass 2, an Impulse of 10
    // adds 5 to the velocity, and an Acceleration of 10 is stored as a force of 20.
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        case ForceMode::Acceleration: _force += force * m; break;
        case ForceMode::Impulse: SetVelocity(_velocity + force / m); break;
        case ForceMode::VelocityChange: SetVelocity(_velocity + force); break;
    }
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) { AddForce(transform().TransformDirection(force), mode); }

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        // Kept for the step, unlike a linear impulse: turning it into a spin takes the body's
        // inertia, which this class does not hold. angularVelocity() therefore does not change
        // yet.
        case ForceMode::Impulse: _torqueImpulse += torque; break;
        case ForceMode::VelocityChange: SetAngularVelocity(_angularVelocity + torque); break;
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(transform().TransformDirection(torque), mode); }

void Rigidbody::MovePosition(Vector3 position) { transform().SetPosition(position); }
void Rigidbody::MoveRotation(Quaternion rotation) { transform().SetRotation(rotation); }

void Rigidbody::WakeUp() {
    _wakeRequest = 1;
    _sleeping = false;
}

void Rigidbody::Sleep() {
    // The last request wins: WakeUp after Sleep leaves 1, but the velocities cleared here stay
    // zero.
    _wakeRequest = -1;
    _sleeping = true;
    _velocity = _angularVelocity = {};
    _velocityWritten = _angularWritten = true;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().BodyChanged(this, true); }
void Rigidbody::OnDisable() { PhysicsWorld::Get().BodyChanged(this, false); }

void Rigidbody::Publish(Fields& f) const {
    f.Add("mass", mass);
    f.Add("isKinematic", isKinematic);
    f.Add("velocity", Fields::Format(_velocity.x) + " " + Fields::Format(_velocity.y) + " " + Fields::Format(_velocity.z));
}

}  // namespace engine
