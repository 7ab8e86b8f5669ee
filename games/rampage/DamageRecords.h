#pragma once
// The plain records that carry a hit through the rampage town: one hit
// (`ProjectileData`), what a probe line found (`HitData`) and one blast
// (`AreaDamageData`).
#include <limits>
#include <string>

#include "engine/core/Object.h"

namespace DestroySpace {

// One hit, made fresh for each hit.
struct ProjectileData {
    std::string hitterName = " ";     // "Player" for the monster and for blasts on props
    int level = 1;                    // the hitter's level, against a building's level
    engine::Vector3 startPosition, endPosition, position;
    float speed = 0;
    engine::Vector3 direction;        // of the push
    float damage = 0;                 // health taken
    float strength = 1;               // push strength
    float sourceStrength = 1;
    float lifetime = 3, sourceLifeTime = 3;
    float lifePercentage = 1;         // blasts: the part of the blast's life left
    int CollsionType = 0;             // 1: a new contact, 2: a lasting contact, 0: neither
    bool AddForce = true;             // props may be pushed
    std::string sound = "None", trail = "None", explosion = "None", areaDamage = "None";
    engine::Weak<engine::GameObject> target, sender;  // sender: what caused a blast
};

// What a probe line found.
struct HitData {
    bool result = false;
    engine::Weak<engine::GameObject> gameObject;
    engine::Vector3 direction = engine::Vector3::up();
    engine::Vector3 position;
    float distance = std::numeric_limits<float>::infinity();
};

// One blast.
struct AreaDamageData {
    engine::Vector3 position;
    float damage = 10, sourceDamage = 10;
    float strength = 5;
    float start = 3, end = 15;        // radius at its start and end
    float radius = 3;
    float size = 0;                   // how much the radius grows over its life
    float lifeTime = 0.3f, sourceLifeTime = 0.3f;
    float lifePercentage = 1;
};

}  // namespace DestroySpace
