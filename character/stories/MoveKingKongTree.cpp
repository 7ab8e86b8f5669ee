/*
 * Plays the tree climb with two kinds of clocks: Update() ends the walks, the drop and the final
 * turn by arrival, while timers started in SetPhase() end the hang and the pause after landing. A
 * separate timer over the whole story finishes it after MoveTime. The left hand is brought to the
 * branch by the animator's target matching, which is requested in Climb() and may have to wait for
 * a blend to end.
 */
#include "character/stories/MoveKingKongTree.h"

#include "character/stories/StoryWalk.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace {
constexpr float kClimbDelay = 0.1f;
constexpr float kEffectTime = 2;
constexpr float kLandPause = 1;
constexpr float kArriveBack = 0.2f;
constexpr float kTurnRate = 2;
}  // namespace

MoveKingKongTree::MoveKingKongTree() { MovesCharacter = true; }

void MoveKingKongTree::StoryStart() {
    Show(Item, true);
    PlayOnVoice(Clip(0));
    SetPhase(Phase::Out);
    // MoveTime runs from the start of the story and does not look at the phase, so it has to cover
    // the walk out, the hang, the drop, the pause and the way back; a shorter value cuts the rest
    // off.
    After(MoveTime, [this] {
        Finish();
        StopAll();
    });
}

void MoveKingKongTree::SetPhase(Phase p) {
    _phase = p;
    switch (p) {
        case Phase::Hang:
            SetCharacterBool("action4_Ledge", true);
            After(kClimbDelay, [this] { Climb(); });
            // Both timers count from the arrival at the tree: with the default HangTime the climb
            // and music begin at 0.1 s and the drop follows at 4.5 s, which leaves 4.4 s of music.
            After(HangTime, [this] {
                PlayOnVoice(Clip(2));
                if (engine::AudioSource* m = AudioMusic.get()) m->Stop();
                Show(Item, false);
                SetCharacterBool("action4_Ledge", false);
                SetCharacterBool("action4_down", true);
                // The match must end before the fall, or it could go on pulling the body towards
                // the branch while Update() moves it down.
                if (engine::Animator* a = characterAnimator()) a->InterruptMatchTarget(false);
                SetPhase(Phase::Fall);
            });
            break;
        case Phase::Landed:
            SetCharacterBool("action4_down", false);
            PlayOnVoice(Clip(3));
            Show(ItemEffect, true);
            if (ShakeCamera* s = CameraShake.get()) s->shake();
            // The dust outlasts the landing pause: the walk back begins after 1 s, and the dust is
            // hidden after 2.
            After(kEffectTime, [this] { Show(ItemEffect, false); });
            After(kLandPause, [this] {
                PlayOnVoice(Clip(4));
                SetCharacterBool("action4_move", true);
                SetPhase(Phase::Back);
            });
            break;
        default:
            break;
    }
}

// The climb: the animation brings the left hand up to the branch on the vertical and depth axes.
void MoveKingKongTree::Climb() {
    PlayOnVoice(Clip(1));
    if (engine::AudioSource* m = AudioMusic.get()) m->Play();
    engine::Animator* a = characterAnimator();
    engine::GameObject* branch = PlayerHandPos.get();
    if (!a || !branch) return;
    _matchPending = true;  // matched once the climb stands (a match set in a blend would be dropped)
    Match();
}

// Tries to start the match and returns without effect while the animator is blending. Climb()
// makes the first try and Update() repeats it during Hang; _matchPending is cleared just before
// the request, so a climb asks for it once.
void MoveKingKongTree::Match() {
    engine::Animator* a = characterAnimator();
    engine::GameObject* branch = PlayerHandPos.get();
    if (!_matchPending || !a || !branch || a->IsInTransition()) return;
    _matchPending = false;
    engine::MatchTargetWeightMask mask;
    mask.positionXYZWeight = {0, 1, 1};
    mask.rotationWeight = 0;
    a->MatchTarget(branch->transform().position(), {}, engine::AvatarTarget::LeftHand, mask, 0, 0.5f);
}

void MoveKingKongTree::Update() {
    engine::Transform* t = characterTransform();
    if (!IsMove || !t) return;
    float dt = engine::Time::deltaTime();
    engine::GameObject* foot = PlayerMovePos.get();
    switch (_phase) {
        case Phase::Hang:
            Match();
            break;
        case Phase::Out:
            // Without a foot point the phase counts as arrived, so the story goes on from where
            // the character stands.
            if (!foot || StoryWalk::Step(*t, foot->transform().position(), moveSpeed, dt)) SetPhase(Phase::Hang);
            break;
        case Phase::Fall:
            // The drop aims at the same foot point the walk out ended on, only at FallSpeed, so
            // the character lands where it began to climb.
            if (!foot || StoryWalk::Step(*t, foot->transform().position(), FallSpeed, dt)) SetPhase(Phase::Landed);
            break;
        case Phase::Back:
            if (engine::GameObject* idle = PlayerIdlePos.get();
                !idle || StoryWalk::Walk(*t, idle->transform().position(), moveSpeed, rotateSpeed, dt, kArriveBack))
                SetPhase(Phase::Turn);
            break;
        case Phase::Turn:
            if (StoryWalk::TurnTo(*t, StoryWalk::kCameraHeading, kTurnRate, dt)) {
                SetCharacterBool("action4_move", false);
                // This ends only the movement; the story stays running until the MoveTime timer
                // calls Finish().
                _phase = Phase::None;
            }
            break;
        default:
            break;
    }
}

// Shared by the normal end and a cut, so it clears the pose flags, the pending match and the music
// whatever phase was reached.
void MoveKingKongTree::StopAll() {
    _phase = Phase::None;
    _matchPending = false;
    Show(Item, false);
    Show(ItemEffect, false);
    if (engine::AudioSource* m = AudioMusic.get()) m->Stop();
    if (engine::Animator* a = characterAnimator(); a && a->isMatchingTarget()) a->InterruptMatchTarget(false);
    for (const char* b : {"action4_Ledge", "action4_down", "action4_move"}) SetCharacterBool(b, false);
}

void MoveKingKongTree::StoryStop(bool) { StopAll(); }

void MoveKingKongTree::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("phase", int(_phase));
}
