#pragma once
// An object that reacts when the character touches its trigger: it sends its
// touch functions (to a tagged object, or to the touching one with its own
// placement), plays its hit animation and sound, and may go after some touches.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "games/roadcrossing/RCGSounds.h"
#include "games/roadcrossing/RCGTypes.h"

namespace RoadCrossing {

class RCGBlock : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(RCGBlock)
public:
    // content
    std::string touchTargetTag = "Player";          // who sets it off
    std::vector<Types::TouchFunction> touchFunctions = {Types::TouchFunction{}};
    int removeAfterTouches = 0;                     // 0 or less: never removed
    std::string hitAnimation;                       // clip played on a touch
    Clip soundHit;
    std::string soundSourceTag = "GameController";
    std::string deathEffect;                        // template made where it is removed

    // state
    bool isRemovable = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace RoadCrossing
