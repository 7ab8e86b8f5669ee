/*
 * Shows a temporary copy of the mirror for the length of the story. Copy holds the one instance,
 * and the start, the timed end and a cut all clear it through DestroyCopy(), so a repeated start
 * does not leave two mirrors standing. Without a template the story still runs its full time.
 */
#include "character/stories/MoveMirror.h"

#include "engine/core/Templates.h"

void MoveMirror::StoryStart() {
    DestroyCopy();
    engine::GameObject* item = ChildItem.get();
    if (item && engine::Templates::Has(ItemTemplate)) {
        engine::GameObject* copy = engine::Templates::Instantiate(ItemTemplate, item->transform().position(),
                                                                  item->transform().rotation(), &transform());
        if (copy) {
            // Instantiate() is given only a position and a rotation, so the scale is carried over
            // here.
            copy->transform().localScale = item->transform().localScale;
            copy->SetActive(true);
            Copy = copy;
        }
    }
    After(MoveTime, [this] {
        Finish();
        DestroyCopy();
    });
}

void MoveMirror::DestroyCopy() {
    if (engine::GameObject* c = Copy.get()) engine::Destroy(c);
    Copy.reset();
}

void MoveMirror::StoryStop(bool) { DestroyCopy(); }

void MoveMirror::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("Copy", Copy.get() != nullptr);
}
