#include "shell/effects/RealTime.h"

#include "engine/Time.h"

double RealTime::time() { return engine::Time::unscaledTime(); }
float RealTime::deltaTime() { return engine::Time::unscaledDeltaTime(); }
