/*
 * Holds the small games' shared values and registers, during static initialisation, a hook that
 * zeroes them on a runtime reset.
 */
#include "shell/LittleGameData.h"

#include "engine/core/Runtime.h"

float LittleGameData::Game_Start_Time = 0;
int LittleGameData::Game_Car_Ads_Num = 0;
int LittleGameData::Game_BreakOut_Ads_Num = 0;

namespace {
const bool registered = (engine::Runtime::OnReset([] { LittleGameData::Reset(); }), true);
}

void LittleGameData::Reset() {
    Game_Start_Time = 0;
    Game_Car_Ads_Num = 0;
    Game_BreakOut_Ads_Num = 0;
}
