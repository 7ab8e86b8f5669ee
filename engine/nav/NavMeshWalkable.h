#pragma once
// Marks the colliders of its object (and, with `children`, of its descendants)
// as walkable ground for the navigation mesh. Only their faces that are not
// steeper than the mesh's `agentMaxSlope` are walked on; the rest block.
#include "engine/core/Object.h"

namespace engine {

class NavMeshWalkable : public Component {
    ENGINE_TYPE(NavMeshWalkable)
public:
    // content
    bool children = true;  // the colliders below this object are ground too

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
