/*
 * A touch by an object with the right tag first sends the listed messages in order, then hands
 * over to the shared after-touch step for effects and removal, which is skipped if a message
 * destroyed this block.
 */
#include "games/roadcrossing/RCGBlock.h"

#include "games/common/TouchBlock.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace RoadCrossing {

void RCGBlock::Start() { isRemovable = removeAfterTouches >= 1; }

void RCGBlock::OnTriggerEnter(Collider& other) {
    GameObject& toucher = other.gameObject();
    if (toucher.tag != touchTargetTag) return;
    Weak<RCGBlock> self(this);
    for (const Types::TouchFunction& f : touchFunctions) {
        if (f.functionName.empty()) continue;
        // "TouchTarget" is a keyword, not a tag to look up: the toucher gets this block's
        // transform, and functionParameter is ignored.
        if (f.targetTag == "TouchTarget") {
            toucher.SendMessage(f.functionName, &transform());
        } else if (!f.targetTag.empty()) {
            if (GameObject* target = GameObject::FindWithTag(f.targetTag)) target->SendMessage(f.functionName, f.functionParameter);
        }
        if (!self) return;  // a message removed the block
    }
    TouchBlock::AfterTouch(*this, {hitAnimation, isRemovable, deathEffect, 0, soundSourceTag, soundHit},
                           removeAfterTouches);
}

void RCGBlock::Publish(Fields& f) const {
    f.Add("removeAfterTouches", removeAfterTouches);
    f.Add("isRemovable", isRemovable);
}

}  // namespace RoadCrossing
