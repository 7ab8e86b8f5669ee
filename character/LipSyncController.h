#pragma once
// Mouth shapes from the speaking animation: five control points that the animation
// moves set the weights of blend shapes "6" to "10" of the face mesh, each point
// taking its share of what the points before it left, so the five never add up
// to more than 100.
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Object.h"

class LipSyncController : public engine::Component {
    ENGINE_TYPE(LipSyncController)
public:
    // content
    std::string targetName;                    // the object that carries the face mesh
    engine::Weak<engine::GameObject> nodeA, nodeE, nodeI, nodeO, nodeU;  // the control points
    engine::AnimationCurve weightCurve;        // a point's local z to a weight 0 to 1

    // state
    engine::Weak<engine::MeshRenderer> target;  // found by targetName when the scene starts

    void Start() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

private:
    // The weight of one control point, kept within 0 to 1 (an absent point weighs 0).
    float WeightOf(const engine::Weak<engine::GameObject>& node) const;
};
