#pragma once
// The tree climb: the king kong steps to the tree, climbs so that its left hand
// reaches the branch (PlayerHandPos), hangs there to its music, drops back to
// the ground with a thump and dust, and walks back to its spot.
#include "character/stories/ShakeCamera.h"
#include "character/stories/StoryMember.h"
#include "engine/audio/Audio.h"

class MoveKingKongTree : public StoryMember {
    ENGINE_TYPE(MoveKingKongTree)
public:
    // content
    engine::Weak<engine::GameObject> Item;             // the tree's fruit the climb is for
    engine::Weak<engine::AudioSource> AudioMusic;
    engine::Weak<engine::GameObject> PlayerMovePos;    // at the foot of the tree
    engine::Weak<engine::GameObject> PlayerHandPos;    // the branch
    engine::Weak<engine::GameObject> PlayerIdlePos;
    engine::Weak<engine::GameObject> ItemEffect;       // the dust
    engine::Weak<ShakeCamera> CameraShake;
    float moveSpeed = 3;                               // units per second
    float rotateSpeed = 2;                             // fraction of the turn per second
    float HangTime = 4.5f;                             // seconds from the arrival to the drop
    float FallSpeed = 4;                               // units per second

    MoveKingKongTree();
    void Update() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;

private:
    enum class Phase { None, Out, Hang, Fall, Landed, Back, Turn };
    void SetPhase(Phase p);
    void Climb();
    void Match();
    bool _matchPending = false;  // the climb's match waits for the blend into the climb to end
    void StopAll();
    Phase _phase = Phase::None;
};
