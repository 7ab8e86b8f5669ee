#include "games/roadcrossing/RCGBlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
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
        if (f.targetTag == "TouchTarget") {
            toucher.SendMessage(f.functionName, &transform());
        } else if (!f.targetTag.empty()) {
            if (GameObject* target = GameObject::FindWithTag(f.targetTag)) target->SendMessage(f.functionName, f.functionParameter);
        }
        if (!self) return;  // a message removed the block
    }
    if (Animation* anim = GetComponent<Animation>(); anim && !hitAnimation.empty()) {
        anim->Stop();
        anim->Play(hitAnimation);
    }
    if (isRemovable) {
        removeAfterTouches -= 1;
        if (removeAfterTouches <= 0) {
            if (!deathEffect.empty()) Templates::Instantiate(deathEffect, transform().position(), Quaternion::identity());
            Destroy(&gameObject());
        }
    }
    PlayOnTagged(soundSourceTag, soundHit);
}

void RCGBlock::Publish(Fields& f) const {
    f.Add("removeAfterTouches", removeAfterTouches);
    f.Add("isRemovable", isRemovable);
}

}  // namespace RoadCrossing
