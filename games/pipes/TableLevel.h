#pragma once
// One level button of the level-select screen. The player's choice is kept as
// a value (`selectedLevel`).
#include "engine/core/Object.h"
#include "games/pipes/ProgressData.h"

namespace Pipes {

struct LevelSelection {
    int ID = -1;                                   // -1: nothing chosen yet
    LevelData::StarsNumber starsNumber = LevelData::StarsNumber::ZERO;
};

class TableLevel : public engine::Component {
    ENGINE_TYPE(TableLevel)
public:
    // state
    int ID = -1;                                   // -1: taken from the object name "Level-7"
    LevelData::StarsNumber starsNumber = LevelData::StarsNumber::ZERO;
    bool isLocked = true;
    static inline LevelSelection selectedLevel;

    void Start() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
