/*
 * Publishes a stage's board size and the number of its levels, not their contents.
 */
#include "games/line/LevelsManager.h"

void LevelsManager::Publish(engine::Fields& f) const {
    f.Add("numberOfRows", numberOfRows);
    f.Add("numberOfCols", numberOfCols);
    f.Add("levels", int(levels.size()));
}
