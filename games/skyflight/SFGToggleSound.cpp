/*
 * Keeps one number as the button's state, the stored preference and the volume. Awake finds the
 * parts and loads it, ToggleSound flips it, and both finish in SetSound, which writes it
 * everywhere.
 */
#include "games/skyflight/SFGToggleSound.h"

#include "engine/data/PlayerPrefs.h"

using namespace engine;

namespace SkyFlightGame {

SFGToggleSound::SFGToggleSound() {
    Bind("SetSound", &SFGToggleSound::SetSound);
    Bind("ToggleSound", &SFGToggleSound::ToggleSound);
    Bind("StartSound", &SFGToggleSound::StartSound);
}

void SFGToggleSound::Awake() {
    if (!soundObject && !soundObjectTag.empty())
        if (GameObject* g = GameObject::FindWithTag(soundObjectTag)) soundObject = g->GetComponent<AudioSource>();
    if (!buttonImage) buttonImage = GetComponent<ui::Widget>();
    // With nothing stored yet, the sound object's own volume becomes the state.
    currentState = PlayerPrefs::GetFloat(playerPref, soundObject ? soundObject->volume : currentState);
    SetSound();
}

void SFGToggleSound::SetSound() {
    PlayerPrefs::SetFloat(playerPref, currentState);
    // The exact comparison holds when toggling from 1: 1 - 1 and 1 - 0 have no rounding.
    if (buttonImage) buttonImage->color.a = currentState == 1 ? 1.f : 0.5f;
    if (soundObject) soundObject->volume = currentState;
}

void SFGToggleSound::ToggleSound() {
    currentState = 1 - currentState;
    SetSound();
}

void SFGToggleSound::StartSound() {
    if (soundObject) soundObject->Play();
}

void SFGToggleSound::Publish(Fields& f) const { f.Add("currentState", currentState); }

}  // namespace SkyFlightGame
