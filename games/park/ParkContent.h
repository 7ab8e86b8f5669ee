#pragma once
// The park's content: the ground and its paths, railings and trees, the coins,
// the rides and the animals, all of bright shapes. The start stands at the
// origin looking along +z; the first rides are a few steps up the main path.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
enum class PrimitiveType;
}  // namespace engine

namespace Park {
class MixingCameraBlend;
}

namespace Park::Content {

inline constexpr float kHalfSize = 30;   // the park is 60 x 60 around the start
inline constexpr int kCoinCount = 12;

// A shape below `parent` (a root when null).
engine::MeshRenderer& Part(const std::string& name, engine::PrimitiveType shape, engine::Transform* parent,
                           engine::Vector3 at, engine::Vector3 size, engine::Color color);

// A box collider on `g` (a trigger with `trigger`).
engine::BoxCollider& Box(engine::GameObject& g, engine::Vector3 size, engine::Vector3 center = {}, bool trigger = false);

// The walkable grass (the navigation mesh's ground), paths, railings and trees.
void BuildGrounds();
// A bunch of balloons by the start, coloured afresh at every visit.
void BuildBalloons();
// The coins "Coin_01" ... along the paths.
void BuildCoins();
// The Ferris wheel and the carousel, each with its zone, camera, tune and exit button.
void BuildPaidRides();

// The car that drives itself round the park until the child pays to drive it.
void BuildCar();
// Three animals wandering on the grass.
void BuildAnimals();

// Two spring riders beside the main path, boarded by a tap.
void BuildTapRides();
// The swing with its zone, guide hand, hints, camera and jump-off button; `blend` moves the
// camera mix between the follow camera and `swingCamera`'s view; the walkers' hands take its ropes.
void BuildSwing(Park::MixingCameraBlend& blend, engine::GameObject& swingCamera,
                const std::vector<engine::GameObject*>& walkers);
// Two trampolines past the Ferris wheel.
void BuildTrampolines();

}  // namespace Park::Content
