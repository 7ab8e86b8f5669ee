/*
 * Both calls forward straight to the engine's unscaled clock and keep no state.
 */
#include "shell/effects/RealTime.h"

#include "engine/core/Time.h"

double RealTime::time() { return engine::Time::unscaledTime(); }
float RealTime::deltaTime() { return engine::Time::unscaledDeltaTime(); }
