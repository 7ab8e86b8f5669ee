#pragma once
// The blasts of wrecked cars: each one an "AreaDamage<n>" object under the
// holder "Effects", and how a blast's hit lands on what it reaches.
#include <string>

#include "engine/core/Object.h"
#include "games/rampage/DamageRecords.h"

namespace DestroySpace {

class AreaDamageManager {
public:
    // Finds or creates the holder object "Effects".
    static void Initialize();
    // Starts a blast at `aPosition` (the set name does not change it); `aSender` is not hurt.
    static engine::GameObject* AddAreaDamage(const std::string& aSet, engine::Vector3 aPosition,
                                             engine::GameObject* aSender = nullptr);
    // A blast's hit on one object, by its layer.
    static void AreaDamage(ProjectileData aProjectileData, const HitData& aHitData);
    static engine::Transform* holder();
};

}  // namespace DestroySpace
