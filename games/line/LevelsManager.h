#pragma once
// A stage's levels and its board size, on the stage object.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "games/line/Level.h"

class LevelsManager : public engine::Component {
    ENGINE_TYPE(LevelsManager)
public:
    // content
    std::string defaultSprite = "Circle";  // the dot picture new pairs start with (authoring)
    bool createRandomColor = true;         // authoring
    static constexpr int rowsLimit = 12;   // authoring limits of a board
    static constexpr int colsLimit = 12;
    int numberOfCols = 5;
    int numberOfRows = 5;
    std::vector<Level> levels;

    void Publish(engine::Fields& f) const override;
};
