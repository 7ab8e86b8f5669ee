#include "games/skyflight/SFGPause.h"

#include "engine/core/Time.h"

using namespace engine;

namespace SkyFlightGame {

SFGPause::SFGPause() {
    Bind("Pause", &SFGPause::Pause);
    Bind("Resume", &SFGPause::Resume);
}

void SFGPause::Start() {
    if (pauseOnStart) Pause();
}

// A second pause keeps the scale the first one stored, so Resume never gives back 0.
void SFGPause::Pause() {
    if (storedScale != 0 && Time::timeScale() != 0) storedScale = Time::timeScale();
    Time::SetTimeScale(0);
}

void SFGPause::Resume() { Time::SetTimeScale(storedScale); }

}  // namespace SkyFlightGame
