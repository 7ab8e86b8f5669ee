#pragma once
// What the arcade games' touch blocks share once their messages are sent: the
// hit clip, the removal after the last touch (with its effect left behind) and
// the hit sound. Each game's block keeps its own messages and defaults.
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
}

namespace TouchBlock {

struct Hit {
    std::string hitAnimation;                     // clip of the block's Animation played at a touch
    bool isRemovable = false;                     // removed after its last touch
    std::string deathEffect;                      // template left where it goes
    float effectRise = 0;                         // how far above the block the effect appears
    std::string soundSourceTag;                   // whose sound player plays the hit
    std::shared_ptr<engine::AudioClip> soundHit;
};

// Plays the hit clip, counts the touch down (removing the block at 0) and plays the hit sound.
void AfterTouch(engine::Component& block, const Hit& hit, int& removeAfterTouches);

}  // namespace TouchBlock
