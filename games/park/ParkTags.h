#pragma once
// What the park's zones and rides ask of a collider that touches them.
namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Park {

// The object tagged "Player" that this collider belongs to (itself or an object above it); nullptr when none.
engine::GameObject* PlayerOf(const engine::Collider& collider);

}  // namespace Park
