#pragma once
// A knock-able prop of the rampage town (street furniture, trees): it pays its
// reward on the first hit, falls apart or is pushed, and is cleared away later.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "games/rampage/DamageRecords.h"

namespace engine {
class AudioClip;
}

namespace DestroySpace {

class Props : public engine::Component {
    ENGINE_TYPE(Props)
public:
    // content
    std::shared_ptr<engine::AudioClip> CollisionSound;
    bool IsDetachChild = false;   // falls apart into its parts on the first hit
    bool IsDestroySelf = false;   // its own object hides and goes once apart
    float DefaultStrength = 5;    // push of the parts
    float DefaultDrag = 0.9f;
    std::string Type = "Props";   // reward type
    int Score = 5;                // coins and experience
    // state
    bool IsFirstCollision = true; // no reward paid yet
    float lastDamageTime = -1000; // game time of the last damage

    // A hit: debounce, sound, the first reward, then falling apart or a push.
    virtual void Damage(const ProjectileData& aProjectileData);
    void Publish(engine::Fields& f) const override;

protected:
    // False for a lasting contact within `seconds` of the last damage; notes the time otherwise.
    bool Debounce(const ProjectileData& p, float seconds);
    // The sound and the first reward.
    void SoundAndReward();

private:
    void FallApart(const ProjectileData& p);
    bool _detached = false;
};

}  // namespace DestroySpace
