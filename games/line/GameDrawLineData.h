#pragma once
#include "games/common/CoinCredit.h"

// The line puzzle's run state: where the child is in the stages and what this
// run of the app has earned. It lives as long as the app; the game never resets it.

class GameDrawLineData {
public:
    static int Current_Big_Level;        // current stage, 0 to 3
    static int Current_Big_Level_Count;  // levels of the current stage
    static int Wantlevel_id;             // current level within the stage, from 1
    static int Current_Cup;              // levels solved in this run
    static int Current_Coin;             // coins earned in this run
    // Of Current_Coin, what a leave has already added to the coin balance.
    static CoinCredit Coin_Credit;
    // Back to the start values (a new run of the app calls it).
    static void Reset();
};
