#pragma once
// The king kong's walk-away story: the cat's, without the more-apps prompt at its end.
#include "character/stories/MoveCatFox.h"

class MoveKingKong2 : public MoveCatFox {
    ENGINE_TYPE(MoveKingKong2)
public:
    MoveKingKong2() { ShowsPrompt = false; }
};
