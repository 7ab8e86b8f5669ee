#pragma once
// The trampoline: it appears, the character jumps on along PathStart, bounces
// up and down twice more (three landings in all), jumps off along PathOut, and
// walks back in along PathIn from StartPos.
#include <memory>
#include <vector>

#include "character/stories/StoryMember.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}

class MoveItemClownJump : public StoryMember {
    ENGINE_TYPE(MoveItemClownJump)
public:
    using Points = std::vector<engine::Weak<engine::GameObject>>;
    // content
    engine::Weak<engine::GameObject> ChildItem;      // the trampoline
    engine::Weak<engine::Animator> ChildItemAni;     // its animator (trigger "Bounce")
    std::shared_ptr<engine::AudioClip> JumpSounds;   // the jumping music
    std::shared_ptr<engine::AudioClip> Bounce;       // each landing
    Points PathStart, PathUp, PathDown, PathOut, PathIn;
    engine::Weak<engine::GameObject> StartPos;       // where the walk back in begins
    float PathStartTime = 0.5f;                      // seconds onto the trampoline
    float JumpTime = 0.5f;                           // seconds of each path up, down and out
    float WalkInTime = 5;                            // seconds of the walk back in
    bool JumpSoundsOneShot = false;                  // over the voice, once
    // state
    int Landings = 0;

    MoveItemClownJump();
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    engine::Tween Follow(const Points& path, float seconds);
    void Land();
    void WalkIn();
    void End();
    void BounceTrampoline();
};
