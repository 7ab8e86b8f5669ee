/*
 * Reports a LevelsManager's settings and edits its level list for authoring; each edit does
 * nothing without a manager.
 */
#include "games/pipes/LevelsManager.h"

namespace Pipes {

void LevelsManager::Publish(engine::Fields& f) const {
    f.Add("numberOfRows", numberOfRows);
    f.Add("numberOfCols", numberOfCols);
    f.Add("starsTimePeriod", starsTimePeriod);
    f.Add("levels", int(levels.size()));
}

Level* LevelsManagerUtil::CreateNewLevel(LevelsManager* attrib, bool) {
    if (!attrib) return nullptr;
    Level level;
    // A grid of 6 columns and 8 rows gets 48 default cells.
    level.cells.resize(size_t(attrib->numberOfCols) * size_t(attrib->numberOfRows));
    attrib->levels.push_back(std::move(level));
    // Points into the vector, so adding or removing a level later can invalidate it.
    return &attrib->levels.back();
}

void LevelsManagerUtil::RemoveLevels(LevelsManager* attrib) {
    if (!attrib) return;
    attrib->levels.clear();
    attrib->previousNumberOfRows = attrib->numberOfRows;
    attrib->previousNumberOfCols = attrib->numberOfCols;
}

void LevelsManagerUtil::RemoveLevel(int index, LevelsManager* attrib) {
    if (attrib && index >= 0 && index < int(attrib->levels.size())) attrib->levels.erase(attrib->levels.begin() + index);
}

}  // namespace Pipes
