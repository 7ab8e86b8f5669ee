#pragma once
// The king kong's big jump: the fox's, and on landing the ground shakes and dust
// rises (hidden again at the end).
#include "character/stories/MoveFoxJump.h"
#include "character/stories/ShakeCamera.h"

class MoveKingKong : public MoveFoxJump {
    ENGINE_TYPE(MoveKingKong)
public:
    // content
    engine::Weak<engine::GameObject> Item;   // the dust
    engine::Weak<ShakeCamera> CameraShake;

protected:
    void OnLand() override {
        if (ShakeCamera* s = CameraShake.get()) s->shake();
        Show(Item, true);
    }
    void OnEnd() override { Show(Item, false); }
};
