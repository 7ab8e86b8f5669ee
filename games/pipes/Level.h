#pragma once
// One level of the pipe puzzle: a grid of cells, each empty or holding a piece
// named by its kind's identifier, and the source/destination pairs to connect.
#include <string>
#include <vector>

namespace Pipes {

struct Level {
    struct Cell {
        bool showCell = false;           // authoring display flag
        std::string pipeIdentifier;      // a kind of the pipe catalogue; unknown: the cell stays empty
        bool enableBackground = true;    // shows its chequered square
    };
    struct Path {
        bool showContents = true;        // authoring display flag
        int sourceIndex = 0;             // cell index, row-major
        int destinationIndex = 0;
    };
    std::vector<Cell> cells;             // row r, column c is entry r * columns + c
    std::vector<Path> paths{Path{}};     // the pairs to connect; at least one to be winnable
    bool showGridOnCreate = false;       // authoring display flag
};

}  // namespace Pipes
