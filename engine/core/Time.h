#pragma once
// Game time. Scaled time stops while the time scale is 0 (a modal panel pauses
// its scene that way); unscaled time always runs. All in seconds.
namespace engine {

class Time {
public:
    // Scaled time since the run started.
    static double time();
    // Scaled length of this frame (the fixed step inside FixedUpdate).
    static float deltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double unscaledTime();
    static float unscaledDeltaTime();
    // A smoothed scaled frame time.
    static float smoothDeltaTime();
    // Frames run so far; the first frame is 1.
    static long long frameCount();
    // Length of one physics step (scaled seconds).
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Unscaled time since start-up.
    static double realtimeSinceStartup() { return unscaledTime(); }
};

}  // namespace engine
