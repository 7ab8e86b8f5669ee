#include "games/zigzag/ZIRBlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/Templates.h"
#include "engine/physics/Physics.h"
#include "games/zigzag/ZIRSound.h"

using namespace engine;

namespace Zigzag {

void ZIRBlock::Start() { isRemovable = removeAfterTouches > 0; }

void ZIRBlock::OnTriggerEnter(Collider& other) {
    if (other.gameObject().tag == touchTargetTag) Touched();
}

void ZIRBlock::Touched() {
    for (const Types::TouchFunction& f : touchFunctions) {
        if (f.targetTag.empty() || f.functionName.empty()) continue;
        if (GameObject* target = GameObject::FindWithTag(f.targetTag)) target->SendMessage(f.functionName, f.functionParameter);
    }
    if (auto* anim = GetComponent<Animation>(); anim && !hitAnimation.empty()) {
        anim->Stop();
        anim->Play(hitAnimation);
    }
    if (isRemovable) {
        removeAfterTouches -= 1;
        if (removeAfterTouches <= 0) {
            if (!deathEffect.empty())
                Templates::Instantiate(deathEffect, transform().position() + Vector3(0, 0.5f, 0), Quaternion());
            Destroy(&gameObject());
        }
    }
    PlayOnTagged(soundSourceTag, soundHit);
}

void ZIRBlock::Publish(Fields& f) const {
    f.Add("removeAfterTouches", removeAfterTouches);
    f.Add("isRemovable", isRemovable);
}

}  // namespace Zigzag
