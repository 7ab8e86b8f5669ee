#pragma once
// The ball game: the ball appears where it was kept, the elephant jumps to it
// along PathStart (a bounce on waypoint 6), then elephant and ball roll along
// their own paths at an even speed; when either path ends the game is over.
#include <memory>
#include <vector>

#include "character/stories/StoryMember.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}

class MoveItemEleBall : public StoryMember {
    ENGINE_TYPE(MoveItemEleBall)
public:
    using Points = std::vector<engine::Weak<engine::GameObject>>;
    // content
    engine::Weak<engine::GameObject> ChildItem;     // the ball
    engine::Weak<engine::Animator> ChildItemAni;    // its animator (bool "Move", trigger "Bounce")
    std::shared_ptr<engine::AudioClip> Bounce;
    std::shared_ptr<engine::AudioClip> MoveSound;   // while rolling
    Points PathStart, PathMove, ItemMove;
    float PathStartTime = 1;                        // seconds
    float RollSpeed = 1.5f;                         // units per second

    MoveItemEleBall();
    void Awake() override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    void Roll();
    void End();
    void StopBall();
    engine::Vector3 _ballHome;
};
