/*
 * Looks up the two layers and the wreckage holder on first use and keeps them, so callers need not
 * run Initialize first.
 */
#include "games/rampage/DestructibleManager.h"

#include "games/rampage/DestroyLayers.h"

using namespace engine;

namespace DestroySpace {

namespace {
Weak<GameObject> debris;
// Below 0 means not looked up yet.
int destructibles = -1, buildings = -1;
}  // namespace

void DestructibleManager::Initialize() {
    debris = GameObject::Find("Debris");
    if (!debris) debris = &GameObject::Create("Debris");
    destructibles = Layers::Of(Layers::Destructibles);
    buildings = Layers::Of(Layers::Buildings);
}

Transform* DestructibleManager::debrisHolder() {
    // The weak reference empties when the holder is destroyed; the next call finds or makes
    // another.
    if (!debris) Initialize();
    return &debris->transform();
}

int DestructibleManager::destructibleLayer() {
    if (destructibles < 0) Initialize();
    return destructibles;
}

int DestructibleManager::buildingLayer() {
    if (buildings < 0) Initialize();
    return buildings;
}

}  // namespace DestroySpace
