/*
 * Runs the shared tail of a block's touch: clip, countdown with removal, then sound, with the
 * caller owning the counter passed by reference.
 */
#include "games/common/TouchBlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "games/common/TaggedSound.h"

using namespace engine;

namespace TouchBlock {

void AfterTouch(Component& block, const Hit& hit, int& removeAfterTouches) {
    if (auto* anim = block.GetComponent<Animation>(); anim && !hit.hitAnimation.empty()) {
        anim->Stop();
        anim->Play(hit.hitAnimation);
    }
    if (hit.isRemovable) {
        // Starting from 3, the third touch removes the block; a counter already at 0 removes it at
        // the first.
        removeAfterTouches -= 1;
        if (removeAfterTouches <= 0) {
            if (!hit.deathEffect.empty())
                Templates::Instantiate(hit.deathEffect, block.transform().position() + Vector3(0, hit.effectRise, 0),
                                       Quaternion::identity());
            Destroy(&block.gameObject());
        }
    }
    TaggedSound::PlayOnTagged(hit.soundSourceTag, hit.soundHit);
}

}  // namespace TouchBlock
