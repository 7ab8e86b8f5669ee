#pragma once
// What the rampage town is made of: the effect pool's templates and the
// materials, the town (ground, streets, buildings, props, parked cars and
// walkers), and the monster.
#include <vector>

#include "engine/core/Object.h"

namespace DestroySpace::Content {

inline constexpr int kBlocks = 9;          // blocks along each side of the town
inline constexpr float kBlock = 24;        // a block's width
inline constexpr float kStreet = 12;       // a street's width
inline constexpr float kPitch = kBlock + kStreet;
inline constexpr float kHalfTown = kBlocks * kPitch / 2;

// Registers the materials and the physics material, and builds the pool "EffectPool".
void BuildEffects();
// The ground, the streets and every building, prop, car and walker; the navigation mesh
// is built when the town starts. Returns the town's root.
engine::GameObject& BuildTown();
// The gorilla at the town's middle, facing along +z.
engine::GameObject& BuildMonster();

// One building of `level` (1 to 10) standing at `at` (its foot) under `parent`.
engine::GameObject& Building(engine::Transform* parent, engine::Vector3 at, int level, float width, float depth);
// One car at `at` facing `yaw` degrees; `driving`: it walks the streets.
engine::GameObject& Car(engine::Transform* parent, engine::Vector3 at, float yaw, int model);
// One person at `at`.
engine::GameObject& Person(engine::Transform* parent, engine::Vector3 at, int look);
// Makes `who` walk the navigation mesh at `speed` between `targets`, giving way to the monster.
void Walk(engine::GameObject& who, float speed, const std::vector<engine::GameObject*>& targets);
// Props: 0 tree, 1 lamp, 2 bench, 3 hydrant, 4 mailbox, 5 bin.
engine::GameObject& Prop(engine::Transform* parent, engine::Vector3 at, int kind);
// Street things that fly off when wrecked, standing still (no body) until then:
// 0 kiosk, 1 bus shelter, 2 fence, 3 statue.
engine::GameObject& StreetThing(engine::Transform* parent, engine::Vector3 at, int kind);

}  // namespace DestroySpace::Content
