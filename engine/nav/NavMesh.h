#pragma once
// The navigation mesh: where agents can walk, built from the scene's colliders.
//
// Mark the ground with a `NavMeshWalkable` on its object; every other solid
// collider (on a layer of `obstacleLayers`) is an obstacle that agents keep
// `agentRadius` away from. Colliders of objects that carry a `NavMeshAgent`
// (and their children) and triggers are left out: agents are not obstacles.
// Boxes count as they stand (turned and scaled); spheres and capsules as the
// boxes around them. A box is solid: there is no floor inside it.
//
//   ground.AddComponent<engine::BoxCollider>().size = {200, 1, 200};
//   ground.AddComponent<engine::NavMeshWalkable>();
//   engine::NavMesh::Build();                    // or let the first agent build it
//   engine::NavMeshHit hit;
//   if (engine::NavMesh::SamplePosition(point, hit, 2)) agent->SetDestination(hit.position);
//
// The mesh belongs to the scene: it is dropped when the scene unloads (when no
// walkable mark is left switched on), and the next scene builds its own the
// first time an agent or a query needs it. It does not follow colliders that
// move or switch afterwards: call Build() again to take them in. Headless and
// desktop runs build the same mesh.
#include "engine/core/Math.h"

namespace engine {

// How the mesh is built; the defaults suit a child-sized character in metres.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;        // kept this far from obstacles and edges (m)
    float agentHeight = 2;           // needs this much head room (m)
    float agentMaxClimb = 0.4f;      // steps up to this height are walked over (m)
    float agentMaxSlope = 45;        // steeper ground is not walkable (degrees)
    float cellSize = 0.25f;          // width of one sample of the ground: finer is slower (m)
    float cellHeight = 0.1f;         // height of one sample (m)
    float minRegionArea = 4;         // walkable islands smaller than this are dropped (m²)
    int obstacleLayers = -1;         // layers whose colliders block the way (all)
};

// A point found on the mesh.
struct NavMeshHit {
    Vector3 position;     // the point on the mesh
    float distance = 0;   // from the point asked about
    bool hit = false;     // false when nothing was found
};

class NavMesh {
public:
    static constexpr int AllAreas = -1;
    // The settings the next build uses (also the one at scene start).
    static NavMeshBuildSettings settings;

    // Builds the mesh from the current scene's colliders now, replacing any
    // older one. False (and a warning) when nothing walkable came out.
    static bool Build();
    static bool Build(const NavMeshBuildSettings& s) { settings = s; return Build(); }
    // Drops the mesh; the next agent or query builds it again.
    static void Clear();
    // True when a mesh is in place (building it first if it is due).
    static bool isBuilt();
    // Polygons in the current mesh (0 without one).
    static int polygonCount();

    // The point of the mesh nearest to `sourcePosition`, if one lies within
    // `maxDistance`. Only bit 0 of `areaMask` (the walkable area) matters.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask = AllAreas);
};

}  // namespace engine
