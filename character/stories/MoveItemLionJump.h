#pragma once
// The lion's trampoline: the clown's, with a slower first jump, the music
// once over the voice, and touches of the lion off while it jumps.
#include "character/stories/MoveItemClownJump.h"

class MoveItemLionJump : public MoveItemClownJump {
    ENGINE_TYPE(MoveItemLionJump)
public:
    MoveItemLionJump() {
        PathStartTime = 1;
        JumpSoundsOneShot = true;
        TakesTouches = true;
    }
};
