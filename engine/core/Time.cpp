/*
 * Gives access to the clock values that the Runtime keeps; nothing is stored here, and the two
 * setters limit what they write.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

// ---------------------------------------------------------------- Time

double Time::time() { return Runtime::Get().clocks.time; }
float Time::deltaTime() {
    const auto& c = Runtime::Get().clocks;
    // Inside a fixed step the caller gets that step's length instead.
    return c.inFixed ? c.fixedDelta : c.delta;
}
float Time::timeScale() { return Runtime::Get().clocks.timeScale; }
// A negative scale becomes 0, so scaled time cannot be asked to run backwards.
void Time::SetTimeScale(float scale) { Runtime::Get().clocks.timeScale = std::max(0.f, scale); }
double Time::unscaledTime() { return Runtime::Get().clocks.unscaledTime; }
float Time::unscaledDeltaTime() { return Runtime::Get().clocks.unscaledDelta; }
float Time::smoothDeltaTime() { return Runtime::Get().clocks.smoothDelta; }
long long Time::frameCount() { return Runtime::Get().clocks.frame; }
float Time::fixedDeltaTime() { return Runtime::Get().clocks.fixedDelta; }
// The floor of 1 ms keeps the step above zero.
void Time::SetFixedDeltaTime(float seconds) { Runtime::Get().clocks.fixedDelta = std::max(0.001f, seconds); }

}  // namespace engine
