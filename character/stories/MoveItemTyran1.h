#pragma once
// The roar at the camera: the ground shakes for 6 s while the tyrannosaurus
// glides up to Target turning to face the camera, roars for MaxRoraingTime,
// and 1.5 s after the roar glides back to IdlePos, half turned away.
#include "character/stories/ShakeCamera.h"
#include "character/stories/StoryMember.h"

class MoveItemTyran1 : public StoryMember {
    ENGINE_TYPE(MoveItemTyran1)
public:
    // content
    engine::Weak<engine::GameObject> Target;    // in front of the camera
    engine::Weak<engine::GameObject> IdlePos;
    engine::Weak<ShakeCamera> CameraShake;
    float MaxRoraingTime = 4;                   // seconds
    float ShakeTime = 6;
    float BackDelay = 1.5f;                     // seconds after the roar

    MoveItemTyran1();
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    enum class Phase { None, Forward, Roar, Wait, Back };
    void SetPhase(Phase p);
    Phase _phase = Phase::None;
};
