/*
 * Keeps a cell's neighbours and line state. DefineAdjacents reads GameManager's static row and
 * column counts, so those must be set first; GameManager checks the resulting list before it lets
 * a line enter the next cell.
 */
#include "games/line/GridCell.h"

#include <algorithm>

#include "games/line/GameManager.h"

using GameDrawLine::GameManager;

void GridCell::DefineAdjacents(int i, int j) {
    const int rows = GameManager::numberOfRows, columns = GameManager::numberOfColumns;
    const int around[4][2] = {{i, j + 1}, {i, j - 1}, {i - 1, j}, {i + 1, j}};
    adjacents.clear();
    // On a 5 by 5 board, row 0, column 4 keeps just 3 (left) and 9 (down).
    for (const auto& [row, column] : around)
        if (row >= 0 && row < rows && column >= 0 && column < columns) adjacents.push_back(row * columns + column);
}

bool GridCell::OneOfAdjacents(int cellIndex) const {
    return std::find(adjacents.begin(), adjacents.end(), cellIndex) != adjacents.end();
}

void GridCell::ResetCell() {
    currentlyUsed = false;
    // A dot's index and target come from the level set-up and must survive, or no new line could
    // start from it.
    if (isEmpty) {
        tragetIndex = -1;
        gridLineIndex = -1;
    }
}

void GridCell::Publish(engine::Fields& f) const {
    f.Add("index", index);
    f.Add("gridLineIndex", gridLineIndex);
    f.Add("elementPairIndex", elementPairIndex);
    f.Add("currentlyUsed", currentlyUsed);
    f.Add("tragetIndex", tragetIndex);
    f.Add("isEmpty", isEmpty);
    std::string list;
    for (int a : adjacents) list += (list.empty() ? "" : ",") + std::to_string(a);
    f.Add("adjacents", list);
}
