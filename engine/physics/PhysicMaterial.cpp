/*
 * Merges one surface value of two touching colliders into a single one.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    // 0.6 with Average against 1 with Maximum: Maximum ranks higher, so the result is 1, not 0.8.
    switch (std::max(ma, mb)) {  // the enum is in rank order
        case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return a;
}

}  // namespace engine
