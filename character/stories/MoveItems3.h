#pragma once
// A prop story that waits DelayStart seconds before anything of it begins
// (sounds, prop, camera), then runs as MoveItems2.
#include "character/stories/MoveItems2.h"

class MoveItems3 : public MoveItems2 {
    ENGINE_TYPE(MoveItems3)
public:
    // content
    float DelayStart = 1;   // seconds

protected:
    float StartDelay() const override { return DelayStart; }
};
