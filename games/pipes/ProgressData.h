#pragma once
// The pipe puzzle's progress records: which missions and levels are open and
// the stars and best score of each level. They are what every screen reads and
// what the data manager stores.
#include <string_view>
#include <vector>

namespace Pipes {

struct LevelData {
    enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };
    int ID = 0;                              // 1-based position of the level in its mission
    bool isLocked = true;
    StarsNumber starsNumber = StarsNumber::ZERO;
    int bestScore = 0;

    // The stars for a stored number: 1 to 3 as they are, anything else ZERO.
    static StarsNumber StarsFromInt(int value);
    // "ZERO" to "THREE".
    static const char* StarsName(StarsNumber stars);
    bool operator==(const LevelData&) const = default;
};

struct MissionData {
    int ID = 0;                              // the mission's ID
    bool isLocked = true;
    std::vector<LevelData> levelsData;

    // The first level record with that ID, or nullptr.
    LevelData* FindLevelDataById(int levelId);
    const LevelData* FindLevelDataById(int levelId) const;
    bool operator==(const MissionData&) const = default;
};

using MissionsData = std::vector<MissionData>;

}  // namespace Pipes
