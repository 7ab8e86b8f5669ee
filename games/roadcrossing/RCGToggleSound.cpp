/*
 * Keeps one sound level in step between storage, the button's alpha and the sound object's volume.
 * Awake loads the level and ToggleSound flips it; both then call SetSound, which writes it to all
 * three places.
 */
#include "games/roadcrossing/RCGToggleSound.h"

#include "engine/audio/Audio.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace RoadCrossing {

namespace {
AudioSource* PlayerOf(GameObject* g) { return g ? g->GetComponent<AudioSource>() : nullptr; }
}  // namespace

RCGToggleSound::RCGToggleSound() {
    Bind("SetSound", &RCGToggleSound::SetSound);
    Bind("ToggleSound", &RCGToggleSound::ToggleSound);
    Bind("StartSound", &RCGToggleSound::StartSound);
}

void RCGToggleSound::Awake() {
    const AudioSource* player = PlayerOf(soundObject);
    // A stored level wins; failing that, the player's own volume is used, then the field's value.
    currentState = PlayerPrefs::GetFloat(playerPref, player ? player->volume : currentState);
    SetSound();
}

void RCGToggleSound::SetSound() {
    PlayerPrefs::SetFloat(playerPref, currentState);
    // Only a level of exactly 1 shows the button at full alpha.
    const float alpha = currentState == 1 ? 1.f : 0.5f;
    if (auto* widget = GetComponent<ui::Widget>()) widget->color.a = alpha;
    else if (auto* r = GetComponent<MeshRenderer>()) r->MaterialInstance().color.a = alpha;
    if (AudioSource* player = PlayerOf(soundObject)) player->volume = currentState;
}

void RCGToggleSound::ToggleSound() {
    // 1 becomes 0 and 0 becomes 1; this must come before SetSound, which reads the new value.
    currentState = 1 - currentState;
    SetSound();
}

void RCGToggleSound::StartSound() {
    if (AudioSource* player = PlayerOf(soundObject)) player->Play();
}

void RCGToggleSound::Publish(Fields& f) const { f.Add("currentState", currentState); }

}  // namespace RoadCrossing
