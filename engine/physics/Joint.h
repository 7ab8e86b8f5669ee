#pragma once
// A configurable joint: holds its object's body to a connected body at an
// anchor, each axis locked, limited or free. It needs a Rigidbody on its own
// object; without a connected body it holds nothing.
//
//   joint.anchor = {0, 0, 0};
//   joint.Connect(limb);    // the limb is held where it is now, at the joint's anchor
//   joint.Disconnect();     // lets go
//
// By default the three moves are locked and the three turns free: a ball joint.
// The two connected bodies do not collide with each other.
#include "engine/core/Object.h"

namespace engine {

class Rigidbody;

enum class ConfigurableJointMotion { Locked, Limited, Free };

class ConfigurableJoint : public Component {
    ENGINE_TYPE(ConfigurableJoint)
public:
    // content
    Vector3 anchor;                       // in this object's local space
    Vector3 connectedAnchor;              // in the connected body's local space
    bool autoConfigureConnectedAnchor = true;  // on Connect, the connected anchor is where the anchor is now
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Locked;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    float linearLimit = 0;                // units either way on limited moves
    float angularLimit = 45;              // degrees either way on limited turns

    Rigidbody* connectedBody() const { return _connected.get(); }
    // Holds `body` from the next step on (nullptr: as Disconnect).
    void Connect(Rigidbody* body);
    void Disconnect() { Connect(nullptr); }

    void OnEnable() override;
    void OnDisable() override;
    void Publish(Fields& f) const override;

private:
    Weak<Rigidbody> _connected;           // state
};

}  // namespace engine
