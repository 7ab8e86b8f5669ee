#include "games/line/GameDrawLineData.h"

#include "engine/core/Runtime.h"

int GameDrawLineData::Current_Big_Level = 0;
int GameDrawLineData::Current_Big_Level_Count = 0;
int GameDrawLineData::Wantlevel_id = 1;
int GameDrawLineData::Current_Cup = 0;
int GameDrawLineData::Current_Coin = 0;
int GameDrawLineData::Credited_Coin = 0;

namespace {
const bool registered = (engine::Runtime::OnReset([] { GameDrawLineData::Reset(); }), true);
}

void GameDrawLineData::Reset() {
    Current_Big_Level = 0;
    Current_Big_Level_Count = 0;
    Wantlevel_id = 1;
    Current_Cup = 0;
    Current_Coin = 0;
    Credited_Coin = 0;
}
