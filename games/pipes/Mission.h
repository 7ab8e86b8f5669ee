#pragma once
// One mission button of the missions screen, on the object of its level list.
// The player's choice is kept as a value (`selectedMission`) so that the later
// screens never reach a destroyed mission object.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/pipes/Level.h"

namespace Pipes {

class LevelsManager;

// What the level-select and game screens need of the chosen mission.
struct MissionSelection {
    int ID = -1;                          // -1: nothing chosen yet
    int rowsNumber = 0, colsNumber = 0;
    int starsTimePeriod = 20;             // T in seconds
    std::string firstGridCellBackground, secondGridCellBackground;
    std::vector<Level> levels;
};

class Mission : public engine::Component {
    ENGINE_TYPE(Mission)
public:
    // content
    int ID = -1;                          // unique; missions are numbered 1, 2, 3 ...
    // state
    int rowsNumber = 0, colsNumber = 0;   // copied from the level list
    bool isLocked = false;
    LevelsManager* levelsManagerComponent = nullptr;
    static inline MissionSelection selectedMission;  // stays set across scene loads

    void Awake() override { InitMission(); }
    void Start() override { SetStarsScore(); }
    void InitMission();
    // Writes "stars / maximum" into the child "Score/StarsCount".
    void SetStarsScore();
    // The mission's stars as "7 / 36"; "" when its records are missing.
    static std::string GetStarsCount(const MissionSelection& mission);
    static std::string GetStarsCount(const Mission& mission);
    static void InvalidNameMessage();
    // The selection value for this mission.
    MissionSelection Selection() const;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
