#pragma once
// Values that the small games share for the life of the process (never stored).

class LittleGameData {
public:
    static float Game_Start_Time;       // game time at which a small game was last left
    static int Game_Car_Ads_Num;        // the zigzag runner's count of run ends
    static int Game_BreakOut_Ads_Num;   // kept for the brick breaker
    // Back to the start values (a new run calls it).
    static void Reset();
};
