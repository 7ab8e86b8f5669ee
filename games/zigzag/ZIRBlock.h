#pragma once
// Something on the zigzag road that reacts when the car drives into its
// trigger: it sends its messages (a gem scores, a road edge crashes the car),
// plays its hit clip and sound, and goes after a number of touches.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/physics/Contacts.h"
#include "games/zigzag/ZIRTypes.h"

namespace Zigzag {

class ZIRBlock : public engine::Component, public engine::CollisionListener {
    ENGINE_TYPE(ZIRBlock)
public:
    // content
    std::string touchTargetTag = "Player";
    std::vector<Types::TouchFunction> touchFunctions{Types::TouchFunction{}};
    int removeAfterTouches = 0;             // 0 or less: never removed
    std::string hitAnimation;               // clip of the object's Animation played at a touch
    std::shared_ptr<engine::AudioClip> soundHit;
    std::string soundSourceTag = "GameController";
    std::string deathEffect;                // template left where it goes

    // state
    bool isRemovable = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Publish(engine::Fields& f) const override;

    // One touch of the car.
    void Touched();
};

}  // namespace Zigzag
