#pragma once
// What every destructible shares: its two layers and the holder "Debris" that
// wreckage flies under.
#include "engine/core/Object.h"

namespace DestroySpace {

class DestructibleManager {
public:
    // The debris holder is the object "Debris" (made when missing); the layers are looked up once.
    static void Initialize();
    static engine::Transform* debrisHolder();
    static int destructibleLayer();
    static int buildingLayer();
};

}  // namespace DestroySpace
