#pragma once
// One cell of the line puzzle's board: a dot or an empty square, and which
// line passes through it.
#include <vector>

#include "engine/core/Object.h"

class GridCell : public engine::Component {
    ENGINE_TYPE(GridCell)
public:
    // state
    engine::Color topBackgroundColor = engine::Color::white();  // colour of the line passing or ending here
    bool currentlyUsed = false;  // a line passes or starts here
    bool isEmpty = true;         // false for a dot
    int index = 0;               // row-major
    int tragetIndex = -1;        // the partner dot a line through here heads for
    int gridLineIndex = -1;      // the line (pair number) this cell belongs to
    int elementPairIndex = -1;   // for a dot: its pair number
    std::vector<int> adjacents;  // side neighbours: right, left, up, down

    // Adds the side neighbours of row i, column j that lie on the board, in that order.
    void DefineAdjacents(int i, int j);
    // Whether `cellIndex` is a side neighbour.
    bool OneOfAdjacents(int cellIndex) const;
    // No line here any more; a dot keeps its pair and partner.
    void ResetCell();

    void Publish(engine::Fields& f) const override;
};
