#pragma once
// A person of the rampage town: hurt by swipes, stomps and blasts, thrown when
// killed by a strong enough hit, cleared away 4.5 s later. People pay nothing.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "games/rampage/DamageRecords.h"

namespace DestroySpace {

class Human : public engine::Component {
    ENGINE_TYPE(Human)
public:
    // content
    float health = 100;
    std::string modelName, weapon, explosive, power;
    engine::Weak<engine::Animator> animator;  // its animator (it may go before the person)
    // state
    bool playerDead = false;

    // Health lost; true when this hit killed the person.
    bool Damage(const ProjectileData& aProjectileData);
    void Kill(const ProjectileData& aProjectileData);

    void Awake() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace DestroySpace
