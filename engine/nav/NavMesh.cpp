// Builds one single-tile Detour mesh from the scene's colliders with Recast:
// walkable faces and obstacles go into one voxel field, which is eroded by
// the agent radius and cut into convex polygons.
#include "engine/nav/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/Physics.h"

namespace engine {

NavMeshBuildSettings NavMesh::settings;

namespace nav {
namespace {

constexpr unsigned short kWalkableFlag = 1;  // poly flag of area 0, the walkable area
constexpr int kSearchNodes = 8192;            // A* nodes: enough for a town crossed end to end

// Due lets Current build on demand. Failed stays until the next Drop or Build, so a scene without
// usable ground is not rebuilt on each query.
enum class State { Due, Built, Failed };

// Owns the one mesh and its query for the whole program. The query points into the mesh, so Free
// releases it first; Detour's free functions accept null, so Free can run with nothing built.
struct Owned {
    World world;
    State state = State::Due;
    // Rises with each Drop: a caller that kept a number from Generation() and now sees another
    // must let go of polygons and pointers taken from the old mesh.
    unsigned generation = 1;
    int walkables = 0;  // walkable marks switched on
    ~Owned() { Free(); }
    void Free() {
        dtFreeNavMeshQuery(world.query);
        dtFreeNavMesh(world.mesh);
        world.query = nullptr;
        world.mesh = nullptr;
    }
};

Owned& Nav() {
    static Owned nav;
    return nav;
}

// Goes back to Due, not to a final empty state: while walkable marks are on, the next Current
// builds afresh.
void Drop() {
    Owned& n = Nav();
    n.Free();
    n.state = State::Due;
    ++n.generation;
}

class NavSystem : public System {
public:
    void SceneUnloading() override { Drop(); }
    void Reset() override {
        Drop();
        Nav().walkables = 0;
        NavMesh::settings = {};
    }
} navSystem;
const bool registered = (Runtime::AddSystem(&navSystem), true);

std::vector<float> Outline(const Vector3 (&c)[8]);

// Triangles gathered from the colliders, with an area per triangle.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    // Starts inside out, so the first walkable corner sets both ends. Obstacles do not widen it,
    // which keeps the voxel grid to the ground agents can use.
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                     -std::numeric_limits<float>::max()};
    bool anyWalkable = false;
    // Sampling keeps only the faces of a solid, so the inside of a box would be
    // open floor: each box's inside is marked unwalkable from above its outline.
    struct Inside {
        std::vector<float> outline;  // x, y, z per corner; y unused
        float bottom, top;
    };
    std::vector<Inside> insides;

    // Leaves out faces wholly below every walkable face (the undersides of the
    // ground): they cannot change where agents walk, and sampling them is slow.
    void DropBuried(float margin) {
        auto y = [&](int t, int k) { return verts[size_t(tris[size_t(t) * 3 + k]) * 3 + 1]; };
        // For ground from y = -1 to 0 and a margin of 0.2, the underside (highest corner -1) lies
        // below -0.2 and goes, while the sides reach 0 and stay.
        float lowest = std::numeric_limits<float>::max();
        int count = int(areas.size());
        for (int t = 0; t < count; ++t)
            if (areas[t] != RC_NULL_AREA) lowest = std::min({lowest, y(t, 0), y(t, 1), y(t, 2)});
        int kept = 0;
        for (int t = 0; t < count; ++t) {
            if (std::max({y(t, 0), y(t, 1), y(t, 2)}) < lowest - margin) continue;
            std::copy_n(tris.begin() + t * 3, 3, tris.begin() + kept * 3);
            areas[kept++] = areas[t];
        }
        tris.resize(size_t(kept) * 3);
        areas.resize(size_t(kept));
    }

    // A box given by its 8 corners (bit 0: +x, bit 1: +y, bit 2: +z of its own axes).
    void AddBox(const Vector3 (&c)[8], bool walkable, float maxSlope, float cellHeight) {
        float bottom = c[0].y, top = c[0].y;
        for (const Vector3& v : c) bottom = std::min(bottom, v.y), top = std::max(top, v.y);
        // An obstacle is closed through its full height. For ground, corners 1 and 4 level with
        // corner 0 mean that the box's x and z axes lie flat, so it is turned only about the
        // vertical. Its mark stops half a cell under the top, or the walkable surface itself would
        // be closed.
        if (!walkable) {
            insides.push_back({Outline(c), bottom, top});
        } else if (std::fabs(c[2].y - c[0].y) > 0 && std::fabs(c[1].y - c[0].y) < 1e-3f &&
                   std::fabs(c[4].y - c[0].y) < 1e-3f) {
            // Upright ground: below its top; a tilted one (a ramp) has no room inside worth marking.
            insides.push_back({Outline(c), bottom, top - cellHeight / 2});
        }
        int base = int(verts.size() / 3);
        Vector3 mid;
        for (const Vector3& v : c) {
            verts.insert(verts.end(), {v.x, v.y, v.z});
            mid += v / 8;
        }
        size_t firstTri = areas.size();
        // Each face fixes one axis bit and runs round the other two. For axis 0, side 1: b = 2, d
        // = 4, s = 1, so q is 1, 3, 7, 5, the four corners on +x.
        for (int axis = 0; axis < 3; ++axis) {
            int b = 1 << ((axis + 1) % 3), d = 1 << ((axis + 2) % 3);
            for (int side = 0; side < 2; ++side) {
                int s = side ? 1 << axis : 0;
                int q[4] = {s, s | b, s | b | d, s | d};
                Vector3 faceMid = (c[q[0]] + c[q[1]] + c[q[2]] + c[q[3]]) / 4;
                // The winding decides where Recast sees the normal. With inward faces the top
                // would count as a ceiling and the underside as floor; a mirrored scale flips the
                // winding, so it is tested against the box's middle.
                Vector3 n = Vector3::Cross(c[q[1]] - c[q[0]], c[q[2]] - c[q[0]]);
                if (Vector3::Dot(n, faceMid - mid) < 0) std::swap(q[1], q[3]);  // faces point outwards
                tris.insert(tris.end(), {base + q[0], base + q[1], base + q[2], base + q[0], base + q[2], base + q[3]});
                areas.insert(areas.end(), {RC_NULL_AREA, RC_NULL_AREA});
            }
        }
        if (!walkable) return;
        anyWalkable = true;
        // Only this box's new triangles are passed. Those less steep than maxSlope become
        // walkable: at 45 degrees the normal's y must exceed 0.707, so an upright box gets only
        // its top marked.
        rcMarkWalkableTriangles(nullptr, maxSlope, verts.data(), int(verts.size() / 3), tris.data() + firstTri * 3,
                                int(areas.size() - firstTri), areas.data() + firstTri);
        for (const Vector3& v : c) {
            bmin[0] = std::min(bmin[0], v.x), bmin[1] = std::min(bmin[1], v.y), bmin[2] = std::min(bmin[2], v.z);
            bmax[0] = std::max(bmax[0], v.x), bmax[1] = std::max(bmax[1], v.y), bmax[2] = std::max(bmax[2], v.z);
        }
    }
};

// The convex outline of the corners seen from above, going round.
std::vector<float> Outline(const Vector3 (&c)[8]) {
    // A monotone chain over x and z: the sorted points are walked once each way, and points that
    // make no strict turn are popped. Duplicates go the same way, so an upright box's eight
    // corners come down to four.
    Vector3 p[8];
    std::copy(std::begin(c), std::end(c), p);
    std::sort(std::begin(p), std::end(p), [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto turn = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
    Vector3 hull[16];
    int k = 0;
    for (int i = 0; i < 8; ++i) {  // lower half, then upper half
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // Point 7 already ends the lower half, so this starts at 6; low keeps the lower half from
    // being popped. It ends on point 0 again, which is why the output stops at k - 1. A box with
    // no width seen from above leaves two corners, which BuildData skips.
    for (int i = 6, low = k + 1; i >= 0; --i) {
        while (k >= low && turn(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    std::vector<float> out;
    for (int i = 0; i < k - 1; ++i) out.insert(out.end(), {hull[i].x, 0.f, hull[i].z});
    return out;
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// The collider as a box: boxes exactly, spheres and capsules as the boxes around them.
bool Corners(const Collider& c, Vector3 (&out)[8]) {
    const Transform& t = c.transform();
    Vector3 s = t.lossyScale();
    Vector3 centre;
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        for (int i = 0; i < 8; ++i)
            out[i] = t.TransformPoint(box->center + Vector3{(i & 1 ? 0.5f : -0.5f) * box->size.x,
                                                            (i & 2 ? 0.5f : -0.5f) * box->size.y,
                                                            (i & 4 ? 0.5f : -0.5f) * box->size.z});
        return true;
    }
    if (auto* ball = dynamic_cast<const SphereCollider*>(&c)) {
        // The largest scale wins on all axes: radius 0.5 under scale (1, 2, -3) gives 1.5.
        float r = ball->radius * std::max(MaxAbs(s.x, s.y), std::fabs(s.z));
        centre = t.TransformPoint(ball->center);
        for (int i = 0; i < 8; ++i) out[i] = centre + Vector3{i & 1 ? r : -r, i & 2 ? r : -r, i & 4 ? r : -r};
        return true;
    }
    if (auto* cap = dynamic_cast<const CapsuleCollider*>(&c)) {
        int axis = std::clamp(cap->direction, 0, 2);
        float sc[3] = {s.x, s.y, s.z};
        float r = cap->radius * MaxAbs(sc[(axis + 1) % 3], sc[(axis + 2) % 3]);
        float h[3] = {r, r, r};
        // The height counts the round ends, so half of it is never less than the radius: height
        // 0.5 with radius 0.5 gives 0.5, not 0.25.
        h[axis] = std::max(cap->height * std::fabs(sc[axis]) / 2, r);
        centre = t.TransformPoint(cap->center);
        Quaternion rot = t.rotation();
        for (int i = 0; i < 8; ++i)
            out[i] = centre + rot * Vector3{i & 1 ? h[0] : -h[0], i & 2 ? h[1] : -h[1], i & 4 ? h[2] : -h[2]};
        return true;
    }
    return false;
}

bool MarkedWalkable(const GameObject& g) {
    for (const Transform* t = &g.transform(); t; t = t->parent())
        for (NavMeshWalkable* w : t->gameObject().GetComponents<NavMeshWalkable>())
            if (w->enabled() && (t == &g.transform() || w->children)) return true;
    return false;
}

Soup Gather(const NavMeshBuildSettings& s) {
    Soup soup;
    for (GameObject* g : AllObjects()) {
        if (!g->alive() || !g->activeInHierarchy()) continue;
        auto colliders = g->GetComponents<Collider>();
        // An agent's own colliders are left out, those on its children too; otherwise it would cut
        // a hole in the mesh where it stands.
        if (colliders.empty() || g->GetComponentInParent<NavMeshAgent>()) continue;
        bool walkable = MarkedWalkable(*g);
        // The layer's range is checked first because shifting by a negative count or by 32 or more
        // is undefined. A walkable mark beats the layer: such an object is ground even on an
        // obstacle layer.
        bool blocks = g->layer >= 0 && g->layer < 32 && ((unsigned(s.obstacleLayers) >> g->layer) & 1u);
        if (!walkable && !blocks) continue;
        for (Collider* c : colliders) {
            Vector3 corners[8];
            if (c->enabled() && !c->isTrigger && Corners(*c, corners)) soup.AddBox(corners, walkable, s.agentMaxSlope, s.cellHeight);
        }
    }
    return soup;
}

template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Deleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Deleter<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Deleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The settings with every size kept positive, so that no build runs on a zero cell.
NavMeshBuildSettings Sane(NavMeshBuildSettings s) {
    s.cellSize = std::max(s.cellSize, 0.01f);
    s.cellHeight = std::max(s.cellHeight, 0.01f);
    s.agentRadius = std::max(s.agentRadius, 0.f);
    // Uses the corrected cellHeight, so it must come after it. Recast asks for at least 3 cells of
    // headroom: a cell height of 0.2 gives 0.6 or more.
    s.agentHeight = std::max(s.agentHeight, s.cellHeight * 3);
    s.agentMaxClimb = std::max(s.agentMaxClimb, 0.f);
    s.agentMaxSlope = std::clamp(s.agentMaxSlope, 0.f, 90.f);
    s.minRegionArea = std::max(s.minRegionArea, 0.f);
    return s;
}

// Detour's data for a mesh built from `soup` (dtFree frees it), or why there is none.
std::string BuildData(Soup& soup, const NavMeshBuildSettings& s, unsigned char*& data, int& size) {
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the voxels do not promise more than the
    // agent can do: at cells of 0.3, height 2 is 7 cells and climb 0.4 is 1.
    cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Converts square units to cells: 2 at a cell size of 0.25 is 2 / 0.0625 = 32. mergeRegionArea
    // below is in cells as it stands, so the ground it covers changes with the cell size.
    cfg.minRegionArea = int(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    float margin = s.agentRadius + cfg.cs * 2;
    cfg.bmin[0] = soup.bmin[0] - margin, cfg.bmin[2] = soup.bmin[2] - margin;
    // Samples round heights up to the next cell: cells start on whole multiples of the
    // cell height (a hair below), so that ground at such a height stays at it.
    cfg.bmin[1] = std::floor((soup.bmin[1] - 1) / cfg.ch) * cfg.ch + cfg.ch * 1e-3f;
    cfg.bmax[0] = soup.bmax[0] + margin, cfg.bmax[1] = soup.bmax[1] + s.agentHeight + 1,
    cfg.bmax[2] = soup.bmax[2] + margin;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Polygon corners are kept in 16 bits of cells.
    if (cfg.width >= 65535 || cfg.height >= 65535 || (cfg.bmax[1] - cfg.bmin[1]) / cfg.ch >= 65535)
        return "the walkable ground is too large for the cell size";

    soup.DropBuried(cfg.ch * 2);
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return "out of memory";
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), int(soup.verts.size() / 3), soup.tris.data(), soup.areas.data(),
                              int(soup.areas.size()), *solid, cfg.walkableClimb))
        return "the colliders could not be sampled";
    // Order matters: this filter makes low steps walkable again and could undo the work of the
    // ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return "out of memory";
    solid.reset();
    // Done before the erosion, so that agents keep their radius from these areas too. An outline
    // under three corners (9 floats) encloses nothing.
    for (const Soup::Inside& in : soup.insides)
        if (in.outline.size() >= 9)
            rcMarkConvexPolyArea(&ctx, in.outline.data(), int(in.outline.size() / 3), in.bottom, in.top, RC_NULL_AREA, *chf);
    // Regions by sweeping rows: much faster than flooding a distance field, with longer
    // polygons that the string pulling of each path makes up for.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return "the walkable regions could not be found";
    Contours cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return "the region outlines could not be traced";
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return "the polygons could not be made";
    if (pmesh->npolys == 0) return "nothing walkable is left after keeping clear of the obstacles";
    Detail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return "the polygons' heights could not be sampled";

    for (int i = 0; i < pmesh->npolys; ++i) {
        // Detour's area 0 is the walkable one here, matching bit 0 of the mask in SamplePosition.
        // Polygons with flag 0 fail the query filter, which asks for kWalkableFlag.
        bool walk = pmesh->areas[i] == RC_WALKABLE_AREA;
        pmesh->areas[i] = walk ? 0 : RC_NULL_AREA;
        pmesh->flags[i] = walk ? kWalkableFlag : 0;
    }
    dtNavMeshCreateParams p{};
    p.verts = pmesh->verts;
    p.vertCount = pmesh->nverts;
    p.polys = pmesh->polys;
    p.polyAreas = pmesh->areas;
    p.polyFlags = pmesh->flags;
    p.polyCount = pmesh->npolys;
    p.nvp = pmesh->nvp;
    p.detailMeshes = dmesh->meshes;
    p.detailVerts = dmesh->verts;
    p.detailVertsCount = dmesh->nverts;
    p.detailTris = dmesh->tris;
    p.detailTriCount = dmesh->ntris;
    // World units here, unlike the cell counts in cfg.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentMaxClimb;
    rcVcopy(p.bmin, pmesh->bmin);
    rcVcopy(p.bmax, pmesh->bmax);
    p.cs = cfg.cs;
    p.ch = cfg.ch;
    p.buildBvTree = true;
    if (!dtCreateNavMeshData(&p, &data, &size)) return "the mesh has too many corners";
    return {};
}

bool BuildNow() {
    Owned& n = Nav();
    // Comes first, so that the old mesh is gone and the generation has risen even if the build
    // fails.
    Drop();
    NavMeshBuildSettings s = Sane(NavMesh::settings);
    Soup soup = Gather(s);
    unsigned char* data = nullptr;
    int size = 0;
    // Without walkable boxes the bounds are still inside out, so BuildData must not run.
    std::string error = soup.anyWalkable ? BuildData(soup, s, data, size) : "no collider is marked walkable";
    if (error.empty()) {
        n.world.mesh = dtAllocNavMesh();
        n.world.query = dtAllocNavMeshQuery();
        // The mesh owns the data once it takes it in.
        if (!n.world.mesh || dtStatusFailed(n.world.mesh->init(data, size, DT_TILE_FREE_DATA))) {
            // A mesh that failed to start has not taken the data, so it is freed here. After a
            // successful init DT_TILE_FREE_DATA hands it over, and a failing query must not free
            // it again.
            dtFree(data);
            error = "Detour refused the mesh";
        } else if (!n.world.query || dtStatusFailed(n.world.query->init(n.world.mesh, kSearchNodes))) {
            error = "out of memory";
        }
    }
    if (!error.empty()) {
        // Free and not Drop, which would set Due and make the next Current try again.
        n.Free();
        n.state = State::Failed;
        Log::Warning("NavMesh: no navigation mesh: " + error);
        return false;
    }
    n.world.filter.setIncludeFlags(kWalkableFlag);
    n.world.filter.setExcludeFlags(0);
    n.world.agentRadius = s.agentRadius;
    n.world.agentHeight = s.agentHeight;
    n.state = State::Built;
    return true;
}

// Finds the nearest point of any polygon in the box searched.
class Nearest : public dtPolyQuery {
public:
    Nearest(const dtNavMeshQuery& q, const float* pos) : _q(q), _pos(pos) {}
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        // Detour hands over polygons in batches, so best and point carry on from call to call.
        // best is a squared distance.
        for (int i = 0; i < count; ++i) {
            float c[3];
            if (dtStatusFailed(_q.closestPointOnPoly(refs[i], _pos, c, nullptr))) continue;
            float d = dtVdistSqr(c, _pos);
            if (d < best) best = d, dtVcopy(point, c);
        }
    }
    float best = std::numeric_limits<float>::infinity();
    float point[3] = {};

private:
    const dtNavMeshQuery& _q;
    const float* _pos;
};

}  // namespace

// May run a whole build, so the first caller in a scene can pay for it. The mesh behind the result
// lasts until the next Drop.
World* Current() {
    Owned& n = Nav();
    if (n.state == State::Due && n.walkables > 0) BuildNow();
    return n.state == State::Built ? &n.world : nullptr;
}

unsigned Generation() { return Nav().generation; }

// Turning ground on does not touch a mesh already built, nor a failed state; Build brings the new
// ground in.
void WalkableEnabled(int delta) {
    Owned& n = Nav();
    // Held at 0 because Reset clears the count without regard to marks still on: a mark reported
    // off after that leaves 0, not -1.
    n.walkables = std::max(0, n.walkables + delta);
    // The last ground switched off or destroyed (its scene unloading): the mesh goes with it.
    if (delta < 0 && n.walkables == 0 && n.state != State::Due) Drop();
}

}  // namespace nav

bool NavMesh::Build() { return nav::BuildNow(); }

void NavMesh::Clear() { nav::Drop(); }

// Not a plain look at the state: it builds a mesh that is due.
bool NavMesh::isBuilt() { return nav::Current() != nullptr; }

int NavMesh::polygonCount() {
    nav::World* w = nav::Current();
    if (!w) return 0;
    const dtNavMesh& m = *w->mesh;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) count += t->header->polyCount;
    return count;
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    hit.distance = std::numeric_limits<float>::infinity();
    nav::World* w = nav::Current();
    // Written as a negated test so that NaN is refused as well as a negative distance.
    if (!w || !(maxDistance >= 0) || !(areaMask & 1)) return false;
    float pos[3], ext[3];
    nav::ToArray(sourcePosition, pos);
    float reach = std::min(maxDistance, 1e5f);
    ext[0] = ext[1] = ext[2] = reach;
    nav::Nearest nearest(*w->query, pos);
    w->query->queryPolygons(pos, ext, &w->filter, &nearest);
    // The search box reaches further than maxDistance at its corners. With maxDistance 2, a point
    // off by (2, 0, 2) is found, but its squared distance 8 is over 4.
    if (!(nearest.best <= maxDistance * maxDistance)) return false;
    hit.position = nav::FromArray(nearest.point);
    hit.distance = std::sqrt(nearest.best);
    hit.hit = true;
    return true;
}

}  // namespace engine
