#pragma once
// The walk-away story: the prop appears, the character walks off to FoxMovePos,
// comes back to FoxIdlePos and turns to the camera; when MoveTime is over the
// prop goes and the more-apps prompt is asked for (the cat's story only).
#include "character/stories/StoryMember.h"

class MoveCatFox : public StoryMember {
    ENGINE_TYPE(MoveCatFox)
public:
    // content
    engine::Weak<engine::GameObject> Item;          // the prop
    engine::Weak<engine::GameObject> FoxMovePos;    // where it walks to
    engine::Weak<engine::GameObject> FoxIdlePos;    // where it walks back to
    float FoxMoveTime = 5;                          // seconds after the start the walk away begins
    float FoxBackTime = 5;                          // seconds after the start the walk back begins
    float moveSpeed = 3;                            // units per second
    float rotateSpeed = 4;                          // fraction of the turn per second
    bool ShowsPrompt = true;                        // asks for the more-apps prompt at the end

    MoveCatFox();
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    enum class Walking { None, Away, Back, Turn };
    void SetWalking(Walking w);
    void End();
    Walking _walking = Walking::None;
};
