#pragma once
// The donkey's entry walk: the prologue, subscribed by the two-character
// wardrobe set-up through Init() once it has placed the donkey, instead of
// when the scene starts.
#include "character/stories/MovePrologue.h"

class MovePrologueDonkey : public MovePrologue {
    ENGINE_TYPE(MovePrologueDonkey)
public:
    MovePrologueDonkey();
    void Start() override {}
    // Listens to the character's entries (and walks the one under way).
    void Init();
};
