#pragma once
// Inside the engine only: the current scene's Detour mesh, shared by NavMesh
// and NavMeshAgent. Game code uses NavMesh.h and NavMeshAgent.h.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Math.h"

namespace engine::nav {

// Longest path (in polygons) an agent follows at once; longer ones are walked in parts.
inline constexpr int kMaxPath = 512;

struct World {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;          // walkable polygons
    float agentRadius = 0.5f;      // of the build
    float agentHeight = 2;
};

// The current scene's mesh, built first when one is due; nullptr when there is none.
World* Current();
// Changes whenever the mesh is built or dropped, so agents know to find their place again.
unsigned Generation();
// Counts the walkable marks switched on, so that no mesh is looked for in a scene without ground.
void WalkableEnabled(int delta);

inline void ToArray(Vector3 v, float out[3]) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
inline Vector3 FromArray(const float* a) { return {a[0], a[1], a[2]}; }

}  // namespace engine::nav
