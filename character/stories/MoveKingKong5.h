#pragma once
// The swing: the king kong steps out to MovePos, turns, runs to the swing and
// takes hold (the hands fixed to it), swings higher and higher, lets go over
// the middle, drops to the ground with a thump, and steps back to its spot.
#include "character/stories/MoveKingKongHand.h"
#include "character/stories/ShakeCamera.h"
#include "character/stories/StoryMember.h"
#include "engine/audio/Audio.h"

class MoveKingKong5 : public StoryMember {
    ENGINE_TYPE(MoveKingKong5)
public:
    // content
    engine::Weak<engine::GameObject> Item;               // the swing
    engine::Weak<engine::Animator> ItemAni;              // its animator (bool "Move", floats "MoveSpeed", "MoveExtent")
    engine::Weak<engine::AudioSource> AudioMusic;
    engine::Weak<engine::GameObject> IdlePos, MovePos, SwingPos;
    engine::Weak<engine::GameObject> PlayerParent;       // the swing's seat
    engine::Weak<engine::GameObject> PlayerIdleParent;   // where the character hangs otherwise (none: the root)
    engine::Weak<MoveKingKongHand> Hands;
    engine::Weak<engine::GameObject> ItemEffect;         // the dust on landing
    engine::Weak<ShakeCamera> CameraShake;
    float moveSpeed = 2;                                 // units per second, walking
    float runSpeed = 8;                                  // units per second, to the swing
    float rotateSpeed = 4;                               // fraction of the turn per second
    float SwingGrowth = 0.005f;                          // per 60 Hz frame, applied per second
    float MaxSwing = 1.5f;
    float MinSwingTime = 2;                              // seconds on the swing before letting go
    float GroundHeight = -1.69f;
    float FallSpeed = 2;                                 // units per second
    // state
    float SwingTime = 0;                                 // seconds on the swing in this run
    float SwingValue = 0;                                // "MoveSpeed" and "MoveExtent"

    MoveKingKong5();
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    enum class Phase { None, Out, Turn, Run, Swing, Fall, Landed, Back, TurnBack };
    void SetPhase(Phase p);
    void Attach(engine::GameObject* parent);
    void ResetAll();
    Phase _phase = Phase::None;
};
