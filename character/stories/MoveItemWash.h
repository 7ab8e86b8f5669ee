#pragma once
// The wash: a sponge appears with a pointing hand; the child presses on the
// character (the collider "Wash") to take the sponge, and rubs: foam, the
// "Wash" pose and a scrubbing sound, and after a moment the bubbles on the
// body. Letting go ends it. Touches of the character are off meanwhile.
#include <vector>

#include "character/stories/StoryMember.h"
#include "engine/audio/Audio.h"

class MoveItemWash : public StoryMember {
    ENGINE_TYPE(MoveItemWash)
public:
    // content
    engine::Weak<engine::GameObject> ChildItem;                 // the sponge
    engine::Weak<engine::GameObject> GuideHand;                 // the pointing hand
    engine::Weak<engine::GameObject> Effect;                    // the foam
    std::vector<engine::Weak<engine::GameObject>> BodyEffect;   // bubbles on the body
    engine::Weak<engine::AudioSource> WashAudio;                // the scrubbing sound
    float BodyEffectDelay = 1.5f;                               // seconds after taking / letting go

    // state
    bool IsTaken = false;                                       // the sponge is in the child's hand

    MoveItemWash();
    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    void Take();
    void Follow();
    void Release();
    void ShowBodyEffect(bool on);
    engine::Vector3 _itemHome;   // the sponge's place when the object woke
};
