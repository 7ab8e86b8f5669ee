#include "engine/physics/RayGeometry.h"

#include <cmath>
#include <limits>

namespace engine::geometry {

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

float Axis(Vector3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// The nearest point of segment a-b to p, as the fraction along it (0 to 1).
float SegmentFraction(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    if (len2 < 1e-12f) return 0;
    float f = Vector3::Dot(p - a, ab) / len2;
    return f < 0 ? 0 : f > 1 ? 1 : f;
}
}  // namespace

bool RayBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float& t, Vector3& normal) {
    float tEnter = -kInf, tExit = kInf;
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        float o = Axis(origin, i), d = Axis(direction, i), lo = Axis(min, i), hi = Axis(max, i);
        if (std::fabs(d) < 1e-12f) {
            if (o < lo || o > hi) return false;  // parallel and outside this slab
            continue;
        }
        float t0 = (lo - o) / d, t1 = (hi - o) / d;
        float sign = -1;  // entering through the low face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > tEnter) {
            tEnter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        if (t1 < tExit) tExit = t1;
        if (tEnter > tExit) return false;
    }
    if (enterAxis < 0 || tEnter < 0) return false;  // inside the box, or behind the ray
    t = tEnter;
    normal = {enterAxis == 0 ? enterSign : 0.f, enterAxis == 1 ? enterSign : 0.f, enterAxis == 2 ? enterSign : 0.f};
    return true;
}

bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t, Vector3& normal) {
    Vector3 oc = origin - center;
    float c = oc.sqrMagnitude() - radius * radius;
    if (c <= 0) return false;  // starts inside
    float b = Vector3::Dot(oc, direction);
    if (b > 0) return false;  // moving away
    float h = b * b - c;
    if (h < 0) return false;
    t = -b - std::sqrt(h);
    normal = (origin + direction * t - center) / radius;
    return true;
}

bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, float& t, Vector3& normal) {
    // Inside: nearer to the segment than the radius.
    Vector3 near = a + (b - a) * SegmentFraction(origin, a, b);
    if ((origin - near).sqrMagnitude() <= radius * radius) return false;

    // The capsule is the union of the two end spheres and the cylinder between them.
    float best = kInf;
    Vector3 bestNormal;
    float ts;
    Vector3 ns;
    if (RaySphere(origin, direction, a, radius, ts, ns) && ts < best) best = ts, bestNormal = ns;
    if (RaySphere(origin, direction, b, radius, ts, ns) && ts < best) best = ts, bestNormal = ns;

    Vector3 ba = b - a, oa = origin - a;
    float baba = ba.sqrMagnitude();
    if (baba > 1e-12f) {
        float bard = Vector3::Dot(ba, direction), baoa = Vector3::Dot(ba, oa);
        float rdoa = Vector3::Dot(direction, oa), oaoa = oa.sqrMagnitude();
        float A = baba - bard * bard;
        if (A > 1e-9f * baba) {
            float B = baba * rdoa - baoa * bard;
            float C = baba * oaoa - baoa * baoa - radius * radius * baba;
            float h = B * B - A * C;
            if (h >= 0) {
                float tc = (-B - std::sqrt(h)) / A;
                float y = baoa + tc * bard;  // position along the axis, 0 to baba inside the body
                if (tc >= 0 && y >= 0 && y <= baba && tc < best) {
                    best = tc;
                    Vector3 p = origin + direction * tc;
                    bestNormal = (p - (a + ba * (y / baba))) / radius;
                }
            }
        }
    }
    if (best == kInf) return false;
    t = best;
    normal = bestNormal;
    return true;
}

}  // namespace engine::geometry
