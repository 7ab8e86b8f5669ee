/*
 * Reports a joint to PhysicsWorld whenever it is connected, let go, enabled or disabled, together
 * with whether it is active.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConfigurableJoint::Connect(Rigidbody* body) {
    _connected = body;
    // Goes through world space, so the two bodies keep their present offset; on nullptr the old
    // connectedAnchor stays.
    if (body && autoConfigureConnectedAnchor)
        connectedAnchor = body->transform().InverseTransformPoint(transform().TransformPoint(anchor));
    PhysicsWorld::Get().JointChanged(this, isActiveAndEnabled());
}

void ConfigurableJoint::OnEnable() { PhysicsWorld::Get().JointChanged(this, true); }
void ConfigurableJoint::OnDisable() { PhysicsWorld::Get().JointChanged(this, false); }

void ConfigurableJoint::Publish(Fields& f) const {
    f.Add("connectedBody", connectedBody() ? connectedBody()->gameObject().name : std::string());
}

}  // namespace engine
