#pragma once
// The pushes every wrecked thing of the rampage town shares, and the two
// walks over the object tree that hits use.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Rigidbody;
}

namespace DestroySpace::Impulses {

// Force 80 s (d + up (r m + 1.7)), r from 0.3 to 1, m the mass; then the spin below.
void ImpactForce(engine::Rigidbody& body, engine::Vector3 direction, float strength);
// Force 80 s (d + up r m); then the spin below.
void ImpactForceNormal(engine::Rigidbody& body, engine::Vector3 direction, float strength);
// Torque 1000 x (d turned about up by 90 degrees plus a whole number from -20 to 20).
void Spin(engine::Rigidbody& body, engine::Vector3 direction);
// `direction` turned about the up axis by 90 degrees plus a random whole number from -20 to 20.
engine::Vector3 TurnedSideways(engine::Vector3 direction);

// Detaches every part of `object` that carries a mesh (the object itself included) from
// its parent and lists them.
std::vector<engine::GameObject*> UnparentChildren(engine::GameObject& object);
// The highest ancestor of `object` (itself included) still in its layer.
engine::GameObject& FindTopParentInCurrentLayer(engine::GameObject& object);

}  // namespace DestroySpace::Impulses
