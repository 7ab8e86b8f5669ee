/*
 * Plays the swing story as a state machine: SetPhase() does what happens once on entering a phase,
 * and Update() moves the character frame by frame until the phase's end condition calls SetPhase()
 * again. Landed is the exception, since a timer leads out of it. While swinging, the character is
 * a child of the seat and its hands are held by Hands, so both ties must be undone on the way out.
 * A finished run and a cut one both go through ResetAll().
 */
#include "character/stories/MoveKingKong5.h"

#include <algorithm>
#include <cmath>

#include "character/stories/StoryWalk.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace {
constexpr float kReferenceFps = 60;
constexpr float kSideHeading = 270;
constexpr float kReleaseX = 1;   // lets go while its x lies within this of 0
constexpr float kLandPause = 1;

// A point missing from the scene falls back to `otherwise`; the callers pass the character's own
// position, so that walk has no distance to cover and the story is not stuck.
engine::Vector3 At(const engine::Weak<engine::GameObject>& g, engine::Vector3 otherwise) {
    engine::GameObject* o = g.get();
    return o ? o->transform().position() : otherwise;
}
}  // namespace

MoveKingKong5::MoveKingKong5() { MovesCharacter = true; }

void MoveKingKong5::StoryStart() {
    engine::Transform* t = characterTransform();
    if (!t) return;
    // Each run counts its own time on the swing (else a second run lets go at once).
    SwingTime = 0;
    SwingValue = 0;
    Show(Item, true);
    if (engine::AudioSource* m = AudioMusic.get()) m->Play();
    if (engine::GameObject* idle = IdlePos.get()) t->SetPosition(idle->transform().position());
    PlayOnVoice(Clip(0));
    SetCharacterBool("action5_move", true);
    SetPhase(Phase::Out);
}

void MoveKingKong5::SetPhase(Phase p) {
    _phase = p;
    PlayerAniController* c = character();
    switch (p) {
        case Phase::Run:
            SetCharacterBool("action5_step", true);
            PlayOnVoice(Clip(1));
            break;
        case Phase::Swing:
            SetCharacterBool("action5_step", false);
            if (MoveKingKongHand* h = Hands.get()) h->IsSetIK = true;
            // From here the seat carries the character: Update() no longer sets its position and
            // only reads it to find the moment to let go.
            Attach(PlayerParent.get());
            if (engine::Animator* a = ItemAni.get()) a->SetBool("Move", true);
            break;
        case Phase::Fall:
            if (MoveKingKongHand* h = Hands.get()) h->IsSetIK = false;
            // The character leaves the seat before Item is hidden, because a child of a hidden
            // object would vanish with it.
            Attach(PlayerIdleParent.get());
            Show(Item, false);
            if (c) StoryWalk::SetHeading(c->transform(), StoryWalk::kCameraHeading);
            SetCharacterBool("action5_roll", true);
            PlayOnVoice(Clip(2));
            break;
        case Phase::Landed:
            SetCharacterBool("action5_land", true);
            if (engine::GameObject* e = ItemEffect.get(); e && c) {
                e->transform().SetPosition(c->transform().position());
                e->SetActive(true);
            }
            if (ShakeCamera* s = CameraShake.get()) s->shake();
            // Update() does nothing in Landed, so this timer alone starts the walk back, one
            // second after the thump.
            After(kLandPause, [this] {
                PlayOnVoice(Clip(3));
                SetPhase(Phase::Back);
            });
            break;
        default:
            break;
    }
}

void MoveKingKong5::Update() {
    engine::Transform* t = characterTransform();
    if (!IsMove || !t) return;
    float dt = engine::Time::deltaTime();
    switch (_phase) {
        case Phase::Out:
            if (StoryWalk::Step(*t, At(MovePos, t->position()), moveSpeed, dt)) SetPhase(Phase::Turn);
            break;
        case Phase::Turn:
            if (StoryWalk::TurnTo(*t, kSideHeading, rotateSpeed, dt)) SetPhase(Phase::Run);
            break;
        case Phase::Run:
            if (StoryWalk::Step(*t, At(SwingPos, t->position()), runSpeed, dt)) SetPhase(Phase::Swing);
            break;
        case Phase::Swing:
            SwingTime += dt;
            // SwingGrowth is meant per frame at 60 frames a second, so scaling by 60 * dt keeps
            // the growth the same at other frame rates. With the defaults it gains 0.3 per second:
            // 0.6 after the minimum 2 s, and the cap of 1.5 after 5 s.
            SwingValue = std::min(MaxSwing, SwingValue + SwingGrowth * kReferenceFps * dt);
            if (engine::Animator* a = ItemAni.get()) {
                a->SetFloat("MoveSpeed", SwingValue);
                a->SetFloat("MoveExtent", SwingValue);
            }
            // Both conditions must hold: passing the middle at 1.5 s is too early, and at 2.3 s
            // with x = 3 the hold lasts until the swing brings x back between -1 and 1.
            if (SwingTime >= MinSwingTime && std::fabs(t->position().x) <= kReleaseX) SetPhase(Phase::Fall);
            break;
        case Phase::Fall: {
            engine::Vector3 p = t->position();
            // Clamping to the ground makes the test below true in the very frame the ground is
            // reached, with no overshoot. From y = 0.31 at 2 units per second the drop to -1.69
            // takes one second.
            p.y = std::max(GroundHeight, p.y - FallSpeed * dt);
            t->SetPosition(p);
            if (p.y <= GroundHeight) SetPhase(Phase::Landed);
            break;
        }
        case Phase::Back:
            if (StoryWalk::Step(*t, At(IdlePos, t->position()), moveSpeed, dt)) SetPhase(Phase::TurnBack);
            break;
        case Phase::TurnBack:
            if (StoryWalk::TurnTo(*t, StoryWalk::kCameraHeading, 1, dt)) {
                // ResetAll() does not clear this flag, so both of its callers do it themselves.
                SetCharacterBool("action5_move", false);
                Finish();
                ResetAll();
            }
            break;
        default:
            break;
    }
}

void MoveKingKong5::Attach(engine::GameObject* parent) {
    if (engine::Transform* t = characterTransform()) t->SetParent(parent ? &parent->transform() : nullptr, true);
}

// Brings phase, hands, swing animator, music, pose flags, parent and visibility back to rest. It
// can be called from whatever phase a cut leaves behind, so it does not ask which steps had been
// reached.
void MoveKingKong5::ResetAll() {
    _phase = Phase::None;
    if (MoveKingKongHand* h = Hands.get()) h->IsSetIK = false;
    SwingValue = 0;
    if (engine::Animator* a = ItemAni.get()) {
        a->SetBool("Move", false);
        a->SetFloat("MoveSpeed", 0);
        a->SetFloat("MoveExtent", 0);
    }
    if (engine::AudioSource* m = AudioMusic.get()) m->Stop();
    for (const char* b : {"action5_step", "action5_roll", "action5_land"}) SetCharacterBool(b, false);
    Attach(PlayerIdleParent.get());
    if (PlayerAniController* c = character()) c->ResetPlayerIdlePos();
    Show(Item, false);
    Show(ItemEffect, false);
}

void MoveKingKong5::StoryStop(bool) {
    SetCharacterBool("action5_move", false);
    ResetAll();
}

void MoveKingKong5::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("phase", int(_phase));
    f.Add("SwingTime", SwingTime);
}
