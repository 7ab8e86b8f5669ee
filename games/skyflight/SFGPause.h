#pragma once
// Stops game time and gives back the time scale it found.
#include "engine/core/Object.h"

namespace SkyFlightGame {

class SFGPause : public engine::Component {
    ENGINE_TYPE(SFGPause)
public:
    // content
    bool pauseOnStart = true;         // pauses when the scene starts

    // state
    float storedScale = 1;            // the time scale Resume() gives back

    SFGPause();
    void Start() override;

    void Pause();
    void Resume();
};

}  // namespace SkyFlightGame
