#pragma once
// What the park's zones and rides ask of a collider that touches them, and of the character.
namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Park {

// The object tagged "Player" that this collider belongs to (itself or an object above it); nullptr when none.
engine::GameObject* PlayerOf(const engine::Collider& collider);

// The character is on a tap ride, on or on its way to the swing, or in a paid ride.
bool PlayerIsBusy();

}  // namespace Park
