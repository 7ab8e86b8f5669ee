#pragma once
// Plays a sound of its list on the sound player of a tagged object, at the
// scene's start or when asked.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/roadcrossing/RCGSounds.h"

namespace RoadCrossing {

class RCGPlaySound : public engine::Component {
    ENGINE_TYPE(RCGPlaySound)
public:
    // content
    std::vector<Clip> audioList;
    std::string audioSourceTag = "GameController";
    bool playOnStart = true;

    RCGPlaySound();
    void Start() override;
    // One clip of the list, drawn uniformly.
    void PlaySound();
    void PlaySound(int index);
};

}  // namespace RoadCrossing
