/*
 * Holds one volume value and passes it through SetSound to the store, the button and the sound
 * object's player. Awake takes the stored value, or the player's own volume when none is stored,
 * and applies it at once; ToggleSound flips it and goes the same way.
 */
#include "games/zigzag/ZIRToggleSound.h"

#include "engine/audio/Audio.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Zigzag {

namespace {
// Gives null for a missing object as well as for one without a player, so callers test one
// pointer.
AudioSource* PlayerOf(GameObject* g) { return g ? g->GetComponent<AudioSource>() : nullptr; }
}  // namespace

ZIRToggleSound::ZIRToggleSound() {
    Bind("ToggleSound", &ZIRToggleSound::ToggleSound);
    Bind("SetSound", &ZIRToggleSound::SetSound);
    Bind("StartSound", &ZIRToggleSound::StartSound);
}

void ZIRToggleSound::Awake() {
    const AudioSource* player = PlayerOf(soundObject);
    currentState = PlayerPrefs::GetFloat(playerPref, player ? player->volume : currentState);
    SetSound();
}

void ZIRToggleSound::SetSound() {
    PlayerPrefs::SetFloat(playerPref, currentState);
    if (auto* button = GetComponent<ui::Widget>()) button->color.a = currentState == 1 ? 1.f : 0.5f;
    if (AudioSource* player = PlayerOf(soundObject)) player->volume = currentState;
}

void ZIRToggleSound::ToggleSound() {
    // 1 becomes 0 and 0 becomes exactly 1, the value SetSound compares with.
    currentState = 1 - currentState;
    SetSound();
}

void ZIRToggleSound::StartSound() {
    if (AudioSource* player = PlayerOf(soundObject)) player->Play();
}

void ZIRToggleSound::Publish(Fields& f) const { f.Add("currentState", currentState); }

}  // namespace Zigzag
