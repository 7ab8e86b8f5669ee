/*
 * Throws a walking character up when it touches the trampoline, by writing the jump state straight
 * into its PlayerMove. OnCollisionEnter picks out the player and Bounce draws the kind of jump,
 * then sets off the shake and the sound.
 */
#include "games/park/TrampolineControl.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "games/park/ParkTags.h"
#include "games/park/PlayerMove.h"

using namespace engine;

namespace Park {

void TrampolineControl::OnCollisionEnter(const Collision& c) {
    GameObject* player = c.collider ? PlayerOf(*c.collider) : nullptr;
    if (!player) return;
    if (PlayerMove* move = player->GetComponent<PlayerMove>(); move && move->walking()) Bounce(*move);
}

void TrampolineControl::Bounce(PlayerMove& player) {
    PlayerSet = &player;
    playerAnimator = player.GetComponent<Animator>();
    player.IsJump = true;
    player.JumpCount = 1;
    // A jump like the character's own: the ground it is still touching is no landing for a moment.
    player.jumpTime = Time::time();
    // Draws 1, 2 and 3 give the plain jump, 0 the double one.
    if (Random::Range(0, 4) != 0) {
        player.velocityCurrent = player.jumpVelocity;
        player.jumpDecrease = 3;
        if (playerAnimator) playerAnimator->SetTrigger("Jump");
    } else {
        // Velocity and jumpDecrease both grow by half (3 * 1.5 = 4.5), and a JumpCount of 2
        // records the double jump as used.
        player.JumpCount = 2;
        player.velocityCurrent = 1.5f * player.jumpVelocity;
        player.jumpDecrease = 4.5f;
        if (playerAnimator) playerAnimator->SetTrigger("DoubleJump");
    }
    if (ItemAni) ItemAni->SetTrigger("Shake");
    if (AudioSource* a = AudioSet.get(); a && JumpAudio) a->PlayOneShot(JumpAudio);
    ++_bounces;
}

void TrampolineControl::Publish(Fields& f) const { f.Add("bounces", _bounces); }

}  // namespace Park
