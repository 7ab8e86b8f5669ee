#pragma once
// The stone: a stone made from StonePrefab stands at StonePos under this
// object; after DestroyTime it bursts: the camera shakes, its "DestroyEffect"
// shows, and its parts fly apart as bodies and are gone 5 to 6 s later.
#include <string>

#include "character/stories/ShakeCamera.h"
#include "character/stories/StoryMember.h"

class MoveItemTyran6 : public StoryMember {
    ENGINE_TYPE(MoveItemTyran6)
public:
    // content
    std::string StonePrefab;                 // the stone's template
    engine::Vector3 StonePos;                // local to this object
    float DestroyTime = 2;                   // seconds after the start it bursts
    engine::Weak<ShakeCamera> CameraShake;
    float BurstShakeTime = 1;                // seconds
    // state
    engine::Weak<engine::GameObject> Stone;  // the stone of this run

    void Publish(engine::Fields& f) const override;
    // Breaks the stone into flying parts.
    void Burst();

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    void DestroyStone();
};
