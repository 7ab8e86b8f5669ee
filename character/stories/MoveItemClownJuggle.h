#pragma once
// Juggling: the balls appear and play ("Play"), the character juggles ("Juggle");
// after MoveTime the balls go.
#include "character/stories/StoryMember.h"
#include "engine/anim/Animator.h"

class MoveItemClownJuggle : public StoryMember {
    ENGINE_TYPE(MoveItemClownJuggle)
public:
    // content
    engine::Weak<engine::GameObject> ChildItem;    // the balls
    engine::Weak<engine::Animator> ChildAni;       // their animator (trigger "Play")

protected:
    void StoryStart() override {
        Show(ChildItem, true);
        if (engine::Animator* a = ChildAni.get()) a->SetTrigger("Play");
        SetCharacterTrigger("Juggle");
        After(MoveTime, [this] {
            Finish();
            Show(ChildItem, false);
        });
    }
    void StoryStop(bool) override { Show(ChildItem, false); }
};
