#pragma once
// The line puzzle's authored stages: four boards of rising size, each with its
// hand-made levels. A level is written as a map of its board, one string per
// row: a letter is a dot, the two dots of one letter a pair (A is pair 1), '.'
// an empty cell.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "games/line/Level.h"

namespace DrawLineLevels {

struct Stage {
    int rows = 5, columns = 5;
    engine::Color color = engine::Color::white();  // the stage's badge and finger marker
    std::vector<Level> levels;
};

// "Mission-1" to "Mission-4": 4x4, 5x5, 6x6 and 7x7.
const std::vector<Stage>& Authored();
// The level a map describes (rows of equal width). Letters other than
// two of a kind are left out with a warning.
Level FromMap(const std::vector<std::string>& rows);

}  // namespace DrawLineLevels
