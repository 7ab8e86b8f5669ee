#pragma once
// The engine time and frame time unaffected by the time scale (they run on while a game is paused).
class RealTime {
public:
    static double time();
    static float deltaTime();
};
