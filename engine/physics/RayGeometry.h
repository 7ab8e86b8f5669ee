#pragma once
// Exact ray tests against simple solids, in whatever space the caller works in.
// Each returns the distance t >= 0 along the ray (in lengths of its direction)
// at which the ray enters the solid, and the outward surface normal there. A
// ray that starts inside a solid does not hit it.
#include "engine/core/Math.h"

namespace engine::geometry {

// An axis-aligned box from `min` to `max`; `direction` need not have length 1.
bool RayBox(Vector3 origin, Vector3 direction, Vector3 min, Vector3 max, float& t, Vector3& normal);
// A sphere; `direction` must have length 1.
bool RaySphere(Vector3 origin, Vector3 direction, Vector3 center, float radius, float& t, Vector3& normal);
// A capsule: the points within `radius` of the segment from `a` to `b`; `direction` must have length 1.
bool RayCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float radius, float& t, Vector3& normal);

}  // namespace engine::geometry
