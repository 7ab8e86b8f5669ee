#pragma once
// What the games' sounds did, read from the mixer's record of voice starts.
#include <string>

#include "engine/audio/Audio.h"

namespace testing {

// How many times the clip named `clip` ("NoMatch", with or without folder and extension) began to play.
inline int Played(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::Mixer().Record()) {
        std::string name = r.clip;
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
        n += name == clip;
    }
    return n;
}

}  // namespace testing
