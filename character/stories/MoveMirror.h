#pragma once
// The mirror: a copy of the scene's mirror (made from its object template) stands
// where the mirror is kept, under this object, for MoveTime seconds; the copy is
// destroyed at the end or when the story is cut short.
#include <string>

#include "character/stories/StoryMember.h"

class MoveMirror : public StoryMember {
    ENGINE_TYPE(MoveMirror)
public:
    // content
    engine::Weak<engine::GameObject> ChildItem;   // the kept mirror: its place (it stays hidden)
    std::string ItemTemplate;                     // the template the copy is made from
    // state
    engine::Weak<engine::GameObject> Copy;        // the copy while the story runs

    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    void DestroyCopy();
};
