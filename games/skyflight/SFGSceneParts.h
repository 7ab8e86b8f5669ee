#pragma once
// What both scenes of the sky flight have: the sound object, the music that
// plays on between them, the sky with its fog, and the sound button.
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace SkyFlightGame::SFGSceneParts {

// The object tagged "Sound" that plays the buttons' and the rings' sounds.
engine::AudioSource& AddSoundObject();
// The music object (tagged "Music"), playing the flight's tune.
void AddMusic();
// Fog that hides where the ground ends, in the colours of a clear day.
void SetSky();
// A shape-less sound button ("ToggleSound") at `anchor` + `position`.
void AddSoundButton(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position);
// A clip of the game's own or the shared folder.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name);

}  // namespace SkyFlightGame::SFGSceneParts
