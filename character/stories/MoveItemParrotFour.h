#pragma once
// The parrots' treasure: the chest appears and plays ("Play"); after
// ShowDiamondTime it gives way to the diamond; after MoveTime both go. It has
// no sound schedule.
#include "character/stories/StoryMember.h"
#include "engine/anim/Animator.h"

class MoveItemParrotFour : public StoryMember {
    ENGINE_TYPE(MoveItemParrotFour)
public:
    // content
    engine::Weak<engine::GameObject> ChildItem;    // the chest
    engine::Weak<engine::Animator> ChildItemAni;   // its animator (trigger "Play")
    engine::Weak<engine::GameObject> Diamond;
    float ShowDiamondTime = 10;                    // seconds

protected:
    void StoryStart() override {
        Show(ChildItem, true);
        if (engine::Animator* a = ChildItemAni.get()) a->SetTrigger("Play");
        After(ShowDiamondTime, [this] {
            Show(Diamond, true);
            Show(ChildItem, false);
        });
        After(MoveTime, [this] {
            Finish();
            StoryStop(false);
        });
    }
    void StoryStop(bool) override {
        Show(ChildItem, false);
        Show(Diamond, false);
    }
};
