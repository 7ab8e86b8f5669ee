/*
 * Treats the grid as a graph whose edges join neighbouring pieces with openings facing each other,
 * and searches it from a source cell. FindPath fills a table that maps each reached cell to its
 * predecessor, using Enqueue to keep the first, shortest way in; GetGridPath then walks that table
 * backwards from the destination. Both must be given the same source index, since the walk stops
 * there.
 */
#include "games/pipes/GridUtil.h"

#include <deque>

#include "games/pipes/GridCell.h"
#include "games/pipes/Pipe.h"

namespace Pipes {

const PipesManager::Pipe* GridUtil::GetPipeByIdentifier(const std::string& id) {
    if (!PipesManager::instance) return nullptr;
    for (const auto& kind : PipesManager::instance->pipes)
        if (kind.identifier == id) return &kind;
    return nullptr;
}

std::string GridUtil::GetPipeSprite(const std::string& id, const PipesManager* manager) {
    if (!manager) return "";
    for (const auto& kind : manager->pipes)
        if (kind.identifier == id) return kind.sprite;
    return "";
}

GridCell* GridUtil::GetGridPipe(const std::vector<GridCell*>& cells, int numberOfColumns, int i, int j) {
    // Only the flat index is checked, so with 6 columns (1, 6) gives 12, the start of row 2;
    // FindPath therefore checks the column itself.
    long index = long(i) * numberOfColumns + j;
    if (index < 0 || index >= long(cells.size())) return nullptr;
    return cells[size_t(index)];
}

bool GridUtil::InHashPath(const HashPath& path, int index) { return path.count(index) != 0; }

void GridUtil::Enqueue(std::vector<int>& queue, HashPath& path, int index, int from) {
    if (InHashPath(path, index)) return;
    path[index] = from;
    queue.push_back(index);
}

GridUtil::HashPath GridUtil::FindPath(const std::vector<GridCell*>& cells, int from, int to, int rows, int columns,
                                      bool fillPath) {
    HashPath path;
    const int count = rows * columns;
    // Rejecting bad sizes here keeps the divisions below off zero and every index inside cells;
    // GetGridPath reads the empty table as no arrival.
    if (from < 0 || from >= count || to < 0 || to >= count || columns <= 0 || count > int(cells.size())) return path;
    // The source is queued without a table entry; it gains one, and with fillPath its connected
    // sprite, once a linked neighbour leads back to it.
    std::vector<int> queue{from};
    for (size_t head = 0; head < queue.size(); ++head) {
        const int k = queue[head];
        Pipe* here = cells[size_t(k)] ? cells[size_t(k)]->pipe : nullptr;
        if (!here) continue;
        if (!fillPath && k == to) break;
        const int r = k / columns, c = k % columns;
        const bool outs[4] = {here->rightPath.enabled, here->leftPath.enabled, here->topPath.enabled,
                              here->bottomPath.enabled};
        // The order is right, left, top, bottom, as in outs: with 6 columns, cell 8 is row 1,
        // column 2, and s = 2 leads to cell 2.
        const int dr[4] = {0, 0, -1, 1}, dc[4] = {1, -1, 0, 0};
        for (int s = 0; s < 4; ++s) {
            if (!outs[s]) continue;
            const int nr = r + dr[s], nc = c + dc[s];
            if (nr < 0 || nr >= rows || nc < 0 || nc >= columns) continue;  // no wrap across an edge
            GridCell* cell = GetGridPipe(cells, columns, nr, nc);
            Pipe* next = cell ? cell->pipe : nullptr;
            if (!next) continue;
            const bool back = s == 0 ? next->leftPath.enabled
                            : s == 1 ? next->rightPath.enabled
                            : s == 2 ? next->bottomPath.enabled
                                     : next->topPath.enabled;
            if (!back) continue;
            const int n = nr * columns + nc;
            if (fillPath) next->SetConnectSprite();
            Enqueue(queue, path, n, k);
        }
    }
    return path;
}

std::vector<int> GridUtil::GetGridPath(const HashPath& hashPath, int from, int to) {
    std::vector<int> out;
    if (hashPath.empty()) return out;
    std::deque<int> list{to};
    int last = to;
    while (last != from) {
        auto it = hashPath.find(last);
        if (it == hashPath.end()) return out;
        last = it->second;
        list.push_front(last);
        // A chain without repeats has at most one cell more than the table has entries.
        if (list.size() > hashPath.size() + 1) return out;  // a table that loops never ends the walk
    }
    return {list.begin(), list.end()};
}

}  // namespace Pipes
