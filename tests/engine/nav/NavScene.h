#pragma once
// Small scenes for the navigation tests: flat walkable ground and box walls.
#include "engine/core/Object.h"
#include "engine/nav/NavMeshWalkable.h"
#include "engine/physics/Physics.h"

namespace testnav {

// A walkable box of `size` centred at `at`.
inline engine::GameObject& Walkable(engine::Vector3 at, engine::Vector3 size) {
    auto& g = engine::GameObject::Create("Ground");
    g.transform().localPosition = at;
    g.AddComponent<engine::BoxCollider>().size = size;
    g.AddComponent<engine::NavMeshWalkable>();
    return g;
}

// Square ground `side` wide whose top is at height 0, centred on the origin.
inline engine::GameObject& Ground(float side) { return Walkable({0, -0.5f, 0}, {side, 1, side}); }

// A box obstacle of `size` centred at `at`.
inline engine::GameObject& Wall(engine::Vector3 at, engine::Vector3 size) {
    auto& g = engine::GameObject::Create("Wall");
    g.transform().localPosition = at;
    g.AddComponent<engine::BoxCollider>().size = size;
    return g;
}

}  // namespace testnav
