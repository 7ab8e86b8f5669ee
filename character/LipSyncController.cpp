#include "character/LipSyncController.h"

#include "engine/core/Math.h"

namespace {
// Blend shapes of the face mesh, in the order the cascade fills them: A, I, U, E, O.
const std::string kShapes[5] = {"6", "7", "8", "9", "10"};
}  // namespace

void LipSyncController::Start() {
    if (target || targetName.empty()) return;
    if (engine::GameObject* face = engine::GameObject::FindAny(targetName))
        target = face->GetComponent<engine::MeshRenderer>();
}

float LipSyncController::WeightOf(const engine::Weak<engine::GameObject>& node) const {
    engine::GameObject* g = node.get();
    if (!g) return 0;
    // Kept within 0..1 so that no share goes negative or above what is left.
    return engine::Mathf::Clamp01(weightCurve.Evaluate(g->transform().localPosition.z));
}

void LipSyncController::LateUpdate() {
    engine::MeshRenderer* face = target.get();
    if (!face) return;
    const engine::Weak<engine::GameObject>* order[5] = {&nodeA, &nodeI, &nodeU, &nodeE, &nodeO};
    float remainder = 100;
    for (int i = 0; i < 5; ++i) {
        float shape = remainder * WeightOf(*order[i]);
        remainder -= shape;
        face->SetBlendShapeWeight(kShapes[i], shape);
    }
}

void LipSyncController::Publish(engine::Fields& f) const { f.Add("target", target ? targetName : std::string()); }
