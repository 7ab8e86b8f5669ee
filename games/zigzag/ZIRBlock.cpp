/*
 * Turns a touch by the tagged object into messages to other objects and then the block's own
 * reaction. The trigger only filters by tag; Touched does the work and can also be called
 * directly.
 */
#include "games/zigzag/ZIRBlock.h"

#include "engine/physics/Physics.h"
#include "games/common/TouchBlock.h"

using namespace engine;

namespace Zigzag {

void ZIRBlock::Start() { isRemovable = removeAfterTouches > 0; }

void ZIRBlock::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == touchTargetTag) Touched();
}

void ZIRBlock::Touched() {
    for (const Types::TouchFunction& f : touchFunctions) {
        // Entries without a tag or function name are skipped, as are tags that find no object; the
        // rest still go out.
        if (f.targetTag.empty() || f.functionName.empty()) continue;
        if (GameObject* target = GameObject::FindWithTag(f.targetTag)) target->SendMessage(f.functionName, f.functionParameter);
    }
    // The effect rises half a unit, out of the road.
    TouchBlock::AfterTouch(*this, {hitAnimation, isRemovable, deathEffect, 0.5f, soundSourceTag, soundHit},
                           removeAfterTouches);
}

void ZIRBlock::Publish(Fields& f) const {
    f.Add("removeAfterTouches", removeAfterTouches);
    f.Add("isRemovable", isRemovable);
}

}  // namespace Zigzag
