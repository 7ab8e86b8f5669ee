#include "character/PlayerSoundControl.h"

#include "character/PlayerAniController.h"
#include "character/RepeatStateMachine.h"

namespace {
void VoiceRepeatWaits(PlayerAniController& c) {
    if (RepeatStateMachine* r = c.repeatSet.get()) r->SetCurrentState(RepeatStateMachine::AnimalsStates::PlayAction);
}
}  // namespace

PlayerSoundControl::PlayerSoundControl() {
    Bind("ClickHeadSound", &PlayerSoundControl::ClickHeadSound);
    Bind("HeadSound", &PlayerSoundControl::HeadSound);
    Bind("HeadStarSound", &PlayerSoundControl::HeadStarSound);
}

void PlayerSoundControl::Awake() {
    if (!PlayerControl) PlayerControl = GetComponent<PlayerAniController>();
}

void PlayerSoundControl::ClickHeadSound() {
    PlayerAniController* c = PlayerControl.get();
    if (!c) return;
    VoiceRepeatWaits(*c);
    c->PlayAudio(ClickHeadAudio, true, true);
}

void PlayerSoundControl::HeadSound(const std::string&) {
    PlayerAniController* c = PlayerControl.get();
    if (!c) return;
    if (c->CurrentPlayerType == PlayerAniController::PlayerType::Cat) {
        VoiceRepeatWaits(*c);
    } else if (engine::AudioSource* voice = c->AudioSet.get();
               voice && HeadStarAudio && voice->isPlaying() && voice->clip == HeadStarAudio) {
        return;
    }
    c->PlayAudio(HeadAudio1, false, false);
}

void PlayerSoundControl::HeadStarSound() {
    if (PlayerAniController* c = PlayerControl.get()) c->PlayAudio(HeadStarAudio, false, false);
}
