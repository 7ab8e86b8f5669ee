#pragma once
// A mission's level list with its grid size and time unit, on the mission's
// object; and the authoring operations the level editor uses on it.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/pipes/Level.h"

namespace Pipes {

class LevelsManager : public engine::Component {
    ENGINE_TYPE(LevelsManager)
public:
    // content
    std::string defaultSprite;                       // authoring placeholder picture
    std::string firstGridCellBackground, secondGridCellBackground;  // chessboard squares
    static inline int rowsLimit = 15, colsLimit = 15;  // largest grid the authoring tools offer
    int numberOfCols = 6;
    int numberOfRows = 8;
    int starsTimePeriod = 20;                        // T in seconds; the budget is 4T
    std::vector<Level> levels;                       // level ID n is entry n - 1
    // authoring state
    int previousNumberOfRows = -1, previousNumberOfCols = -1;
    int selectedLevel = 0;

    void Publish(engine::Fields& f) const override;
};

// Authoring operations on a LevelsManager (the level editor's, not the game's).
class LevelsManagerUtil {
public:
    // A new level of the manager's grid size with the one default path, appended; nullptr without a manager.
    static Level* CreateNewLevel(LevelsManager* attrib, bool showProgress);
    static void RemoveLevels(LevelsManager* attrib);
    // Removes entry `index` when it exists.
    static void RemoveLevel(int index, LevelsManager* attrib);
};

}  // namespace Pipes
