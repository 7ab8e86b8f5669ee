#pragma once
// The fox's walk-away story: the cat's, without the more-apps prompt at its end.
#include "character/stories/MoveCatFox.h"

class MoveFoxCat : public MoveCatFox {
    ENGINE_TYPE(MoveFoxCat)
public:
    MoveFoxCat() { ShowsPrompt = false; }
};
