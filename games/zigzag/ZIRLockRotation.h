#pragma once
// Keeps its object turned as it was when the scene started, whatever its
// parent does (a label over the leaning car stays upright).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Zigzag {

class ZIRLockRotation : public engine::Component {
    ENGINE_TYPE(ZIRLockRotation)
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Quaternion _rotation;  // the world rotation at the start
};

}  // namespace Zigzag
