#pragma once
// The big jump: the character rises to a height of 7, falls ("Fall") to -0.8
// or below, lands ("Land") and the story ends a second later. The rise and
// fall are given per frame of a 60 Hz screen and applied per second, so the
// jump looks the same at any frame rate.
#include "character/stories/StoryMember.h"

class MoveFoxJump : public StoryMember {
    ENGINE_TYPE(MoveFoxJump)
public:
    // content
    engine::Vector3 MoveUp{0, 0.15f, 0};     // per 60 Hz frame
    engine::Vector3 MoveDown{0, -0.1f, 0};   // per 60 Hz frame
    float TopHeight = 7;                     // local height where it starts falling
    float LandHeight = -0.8f;                // local height where it lands
    // state
    bool IsFalling = false;

    MoveFoxJump();
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;
    // The king kong's landing: a shake and the dust.
    virtual void OnLand() {}
    virtual void OnEnd() {}

private:
    void End();
    bool _landed = false;
};
