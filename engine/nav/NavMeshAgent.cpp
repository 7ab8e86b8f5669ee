// An agent follows a corridor of mesh polygons found by A*; each frame the
// corridor's string-pulled corners give the way to steer and the distance left.
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {
constexpr int kMaxCorners = 32;    // corners summed for the distance left
constexpr float kArrived = 1e-3f;  // closer than this to the destination is there
constexpr float kFacing = 0.01f;   // slower than this (m/s) keeps its heading

float Horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Degrees from `from` to `to`, between -180 and 180.
float AngleBetween(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

std::string Format(Vector3 v) {
    return Fields::Format(v.x) + " " + Fields::Format(v.y) + " " + Fields::Format(v.z);
}
}  // namespace

struct NavMeshAgent::Motion {
    dtPathCorridor corridor;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    // The path's length beyond its next corner, kept until that corner changes:
    // steering needs only the next corner, the distance left needs them all.
    float next[3] = {};
    float tail = -1;  // -1: to be measured
    // The next corner stays the next one while the agent walks straight at it,
    // so it is looked for again only when the agent strays, turns or arrives.
    int cornerCount = -1;  // -1: to be looked for
    Motion() { corridor.init(nav::kMaxPath); }

    void Forget() { tail = -1, cornerCount = -1; }
    // Keeps the next corner when the move from `from` went straight at it, short of it.
    void Moved(const float* from) {
        if (cornerCount <= 0) return;
        const float* to = corridor.getPos();
        float way[3], went[3];
        dtVsub(way, corners, from);
        dtVsub(went, to, from);
        float length = std::hypot(way[0], way[2]), step = std::hypot(went[0], went[2]);
        float along = way[0] * went[0] + way[2] * went[2];
        float across = std::fabs(way[0] * went[2] - way[2] * went[0]);
        if (length < 0.05f || step >= length - 0.02f || along <= 0 || across > 1e-4f * length * step) cornerCount = -1;
    }

    // The distance left along the path from where it stands.
    float Remaining(const nav::World& w, int cornersSeen) {
        if (cornersSeen == 0) return 0;
        if (tail < 0 || dtVdistSqr(next, corners) > 1e-8f) {
            dtVcopy(next, corners);
            tail = 0;
            if (!(flags[0] & DT_STRAIGHTPATH_END)) {
                int n = corridor.findCorners(corners, flags, polys, kMaxCorners, w.query, &w.filter);
                for (int i = 1; i < n; ++i) tail += dtVdist(corners + (i - 1) * 3, corners + i * 3);
                if (n == kMaxCorners && !(flags[n - 1] & DT_STRAIGHTPATH_END))
                    tail += dtVdist(corners + (n - 1) * 3, corridor.getTarget());
            }
        }
        return dtVdist(corridor.getPos(), next) + tail;
    }
};

NavMeshAgent::NavMeshAgent() : _motion(std::make_unique<Motion>()) {}
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::Place(Vector3 at) {
    _placed = false;
    nav::World* w = nav::Current();
    if (!w) return false;
    float pos[3], ext[3] = {std::max(1.f, w->agentRadius * 2), std::max(2.f, w->agentHeight), 0};
    ext[2] = ext[0];
    nav::ToArray(at, pos);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(w->query->findNearestPoly(pos, ext, &w->filter, &ref, nearest)) || !ref) return false;
    _motion->corridor.reset(ref, nearest);
    _motion->Forget();
    _position = nav::FromArray(nearest);
    _generation = nav::Generation();
    _placed = true;
    return true;
}

bool NavMeshAgent::Ready() {
    nav::World* w = nav::Current();
    if (!w) return _placed = false;
    Vector3 now = transform().position();
    bool moved = updatePosition && (now - _written).sqrMagnitude() > 1e-8f;
    if (_placed && _generation == nav::Generation() && !moved) return true;
    _written = now;
    if (!Place(now)) return false;
    if (_hasPath) _replan = true;
    return true;
}

bool NavMeshAgent::Plan() {
    nav::World* w = nav::Current();
    if (!w || !_placed) return false;
    dtPathCorridor& corridor = _motion->corridor;
    float target[3], end[3], ext[3] = {std::max(2.f, w->agentRadius * 4), std::max(4.f, w->agentHeight * 2), 0};
    ext[2] = ext[0];
    nav::ToArray(_requested, target);
    dtPolyRef endRef = 0;
    if (dtStatusFailed(w->query->findNearestPoly(target, ext, &w->filter, &endRef, end)) || !endRef) return false;
    dtPolyRef path[nav::kMaxPath];
    int count = 0;
    dtStatus status = w->query->findPath(corridor.getFirstPoly(), endRef, corridor.getPos(), end, &w->filter, path,
                                         &count, nav::kMaxPath);
    if (dtStatusFailed(status) || count == 0) return false;
    // Unreachable: to the nearest point it can reach. Too long: as far as it can see, then again.
    if (path[count - 1] != endRef) w->query->closestPointOnPoly(path[count - 1], end, end, nullptr);
    _truncated = path[count - 1] != endRef && (count == nav::kMaxPath || dtStatusDetail(status, DT_OUT_OF_NODES));
    corridor.setCorridor(end, path, count);
    _motion->Forget();
    _destination = nav::FromArray(end);
    _hasPath = true;
    _replan = false;
    float ignored;
    Steer(ignored);
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    _requested = target;
    if (!isActiveAndEnabled() || !Ready()) {
        Log::Warning("NavMeshAgent: \"" + gameObject().name + "\" is off or not on a navigation mesh; no destination set");
        return false;
    }
    if (!Plan()) {
        Log::Warning("NavMeshAgent: no way for \"" + gameObject().name + "\" to " + Format(target));
        return false;
    }
    return true;
}

Vector3 NavMeshAgent::Steer(float& maxStep) {
    maxStep = 0;
    nav::World* w = nav::Current();
    Motion& m = *_motion;
    if (m.cornerCount < 0) {
        // Corners it stands on are left out: three give the next one but for rare cases.
        m.cornerCount = m.corridor.findCorners(m.corners, m.flags, m.polys, 3, w->query, &w->filter);
        if (m.cornerCount == 0)
            m.cornerCount = m.corridor.findCorners(m.corners, m.flags, m.polys, kMaxCorners, w->query, &w->filter);
    }
    int n = m.cornerCount;
    Vector3 corner = nav::FromArray(m.corners);
    _remaining = m.Remaining(*w, n);
    float room = _remaining - stoppingDistance;
    if (n == 0 || room <= kArrived || isStopped) return {};
    maxStep = room;
    Vector3 way = corner - _position;
    if (Horizontal(way) > 1e-6f) way.y = 0;
    float v = std::max(speed, 0.f);
    if (autoBraking) v = std::min(v, std::sqrt(2 * std::max(acceleration, 0.f) * room));
    return way.normalized() * v;
}

void NavMeshAgent::Update() {
    float dt = Time::deltaTime();
    if (dt <= 0 || !Ready()) return;
    if (_replan && !isStopped && !Plan()) ResetPath();
    float maxStep = 0;
    Vector3 wanted = _hasPath ? Steer(maxStep) : Vector3{};
    _velocity = Vector3::MoveTowards(_velocity, wanted, std::max(acceleration, 0.f) * dt);
    Vector3 step = _velocity * dt;
    if (!_hasPath || isStopped) maxStep = std::numeric_limits<float>::infinity();  // brakes where it is
    if (step.magnitude() > maxStep) step = step.normalized() * maxStep;
    Vector3 before = _position;
    if (step.sqrMagnitude() > 1e-12f) {
        nav::World* w = nav::Current();
        float next[3];
        nav::ToArray(_position + step, next);
        float from[3];
        dtVcopy(from, _motion->corridor.getPos());
        _motion->corridor.movePosition(next, w->query, &w->filter);
        _motion->Moved(from);
        _position = nav::FromArray(_motion->corridor.getPos());
    }
    _velocity = (_position - before) / dt;
    if (updatePosition && !(_position == before)) {
        transform().SetPosition(_position);
        _written = transform().position();
    }
    if (_hasPath) {
        float ignored;
        Steer(ignored);
        if (_remaining <= kArrived) {
            if (_truncated) _replan = true;  // walk the next part
            else _hasPath = false, _remaining = 0;
        }
    }
    if (updateRotation && Horizontal(_velocity) > kFacing) {
        Vector3 f = transform().forward();
        float yaw = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
        float turn = AngleBetween(yaw, std::atan2(_velocity.x, _velocity.z) * Mathf::Rad2Deg);
        float most = std::max(angularSpeed, 0.f) * dt;
        transform().SetRotation(Quaternion::Euler(0, yaw + std::clamp(turn, -most, most), 0));
    }
}

void NavMeshAgent::ResetPath() {
    _hasPath = _replan = _truncated = false;
    _remaining = 0;
    if (_placed) _motion->corridor.reset(_motion->corridor.getFirstPoly(), _motion->corridor.getPos());
    _motion->Forget();
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!Place(position)) return false;
    ResetPath();
    _velocity = {};
    transform().SetPosition(_position);
    _written = transform().position();
    return true;
}

void NavMeshAgent::OnEnable() {
    _placed = false;
    _velocity = {};
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    _placed = false;
    _velocity = {};
}

void NavMeshAgent::Publish(Fields& f) const {
    f.Add("speed", speed);
    f.Add("isStopped", isStopped);
    f.Add("hasPath", _hasPath);
    f.Add("destination", Format(_destination));
    f.Add("remainingDistance", _remaining);
    f.Add("velocity", Format(_velocity));
}

}  // namespace engine
