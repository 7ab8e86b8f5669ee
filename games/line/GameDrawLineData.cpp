/*
 * Holds the run's progress in statics, so it outlasts any one GameManager, and registers Reset
 * with the engine's runtime during static initialisation.
 */
#include "games/line/GameDrawLineData.h"

#include "engine/core/Runtime.h"

int GameDrawLineData::Current_Big_Level = 0;
int GameDrawLineData::Current_Big_Level_Count = 0;
int GameDrawLineData::Wantlevel_id = 1;
int GameDrawLineData::Current_Cup = 0;
int GameDrawLineData::Current_Coin = 0;
CoinCredit GameDrawLineData::Coin_Credit;

namespace {
// The comma expression turns the registration call into a bool initialiser, so it runs without an
// explicit call.
const bool registered = (engine::Runtime::OnReset([] { GameDrawLineData::Reset(); }), true);
}

void GameDrawLineData::Reset() {
    Current_Big_Level = 0;
    Current_Big_Level_Count = 0;
    Wantlevel_id = 1;
    Current_Cup = 0;
    Current_Coin = 0;
    Coin_Credit.Reset();
}
