#pragma once
// The tyrannosaurus's entry: the prologue walk at an even pace, the ground
// shaking under its steps for 5 s and its stomping sound, and a roar
// RoarDelayTime seconds after it stands on its spot.
#include <memory>

#include "character/stories/MovePrologue.h"
#include "character/stories/ShakeCamera.h"

class MovePrologueTyran : public MovePrologue {
    ENGINE_TYPE(MovePrologueTyran)
public:
    // content
    engine::Weak<ShakeCamera> CameraShake;
    std::shared_ptr<engine::AudioClip> EnterSound;   // the stomping walk
    std::shared_ptr<engine::AudioClip> RoarSound;
    float RoarDelayTime = 0.5f;                      // seconds after the walk
    float ShakeTime = 5;                             // seconds the entry shakes

protected:
    void OnWalkStart() override;
    void OnWalkEnd() override;
    engine::Ease PathEase() const override { return engine::Ease::Linear; }
};
