/*
 * Plays the head clips on the character's voice: Awake finds the controller and subscribes to its
 * fall, then calls come by bound name or from that event, and without a controller they do
 * nothing.
 */
#include "character/PlayerSoundControl.h"

#include "character/PlayerAniController.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;

namespace {
constexpr const char* kHeadStarSound = "HeadStarSound";
}  // namespace

PlayerSoundControl::PlayerSoundControl() {
    Bind("ClickHeadSound", &PlayerSoundControl::ClickHeadSound);
    Bind("HeadSound", &PlayerSoundControl::HeadSound);
    Bind(kHeadStarSound, &PlayerSoundControl::HeadStarSound);
}

void PlayerSoundControl::Awake() {
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
    // Heard for the life of this component, switched on or off, as the character's own fall is.
    _listening = PlayerControl;
    if (PlayerAniController* c = _listening.get())
        c->HeadFallCall.Add(this, kHeadStarSound, [this](PlayerAniController*) { HeadStarSound(); });
}

void PlayerSoundControl::OnDestroy() {
    // Goes through _listening, not the public PlayerControl, so a later change there can't leave
    // the handler on the old character.
    if (PlayerAniController* c = _listening.get()) c->HeadFallCall.Remove(this, kHeadStarSound);
}

void PlayerSoundControl::ClickHeadSound() {
    PlayerAniController* c = PlayerControl.get();
    if (!c) return;
    // Entering PlayAction stops a playback in progress; the machine returns to Idle once
    // IsCanSpeak holds.
    c->SetRepeatState(AnimalsStates::PlayAction);
    c->PlayAudio(ClickHeadAudio, true, true);
}

void PlayerSoundControl::HeadSound(const std::string&) {
    PlayerAniController* c = PlayerControl.get();
    if (!c) return;
    if (c->CurrentPlayerType == PlayerAniController::PlayerType::Cat) {
        c->SetRepeatState(AnimalsStates::PlayAction);
    } else if (engine::AudioSource* voice = c->AudioSet.get();
               voice && HeadStarAudio && voice->isPlaying() && voice->clip == HeadStarAudio) {
        // An unset HeadStarAudio never gets here, or it would match a voice whose clip is also
        // null.
        return;
    }
    c->PlayAudio(HeadAudio1, false, false);
}

void PlayerSoundControl::HeadStarSound() {
    if (PlayerAniController* c = PlayerControl.get()) c->PlayAudio(HeadStarAudio, false, false);
}
