/*
 * Converts star ratings between stored numbers, enum values and names, and looks up a level record
 * by ID with a linear search.
 */
#include "games/pipes/ProgressData.h"

namespace Pipes {

LevelData::StarsNumber LevelData::StarsFromInt(int value) {
    return value >= 1 && value <= 3 ? StarsNumber(value) : StarsNumber::ZERO;
}

const char* LevelData::StarsName(StarsNumber stars) {
    switch (stars) {
    case StarsNumber::ONE: return "ONE";
    case StarsNumber::TWO: return "TWO";
    case StarsNumber::THREE: return "THREE";
    case StarsNumber::ZERO: break;
    }
    return "ZERO";
}

LevelData* MissionData::FindLevelDataById(int levelId) {
    for (auto& l : levelsData)
        if (l.ID == levelId) return &l;
    return nullptr;
}

const LevelData* MissionData::FindLevelDataById(int levelId) const {
    // Casting away const is sound here because the other overload only reads; the result becomes
    // const again on return.
    return const_cast<MissionData*>(this)->FindLevelDataById(levelId);
}

}  // namespace Pipes
