/*
 * Plays a random or a chosen clip from its list through the tagged sound helpers.
 */
#include "games/roadcrossing/RCGPlaySound.h"

#include <cstdlib>

namespace RoadCrossing {

RCGPlaySound::RCGPlaySound() {
    Bind("PlaySound", [this](const std::string& index) {
        // An empty argument means a random clip; text that is not a number becomes index 0.
        if (index.empty()) PlaySound();
        else PlaySound(std::atoi(index.c_str()));
    });
}

void RCGPlaySound::Start() {
    if (playOnStart) PlaySound();
}

void RCGPlaySound::PlaySound() { PlayOneOf(audioSourceTag, audioList); }

void RCGPlaySound::PlaySound(int index) {
    // An index outside the list plays nothing.
    if (index >= 0 && index < int(audioList.size())) PlayOnTagged(audioSourceTag, audioList[size_t(index)]);
}

}  // namespace RoadCrossing
