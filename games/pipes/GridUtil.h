#pragma once
// Lookups and the flow tracing over the built grid.
#include <string>
#include <unordered_map>
#include <vector>

#include "games/pipes/PipesManager.h"

namespace Pipes {

class GridCell;

class GridUtil {
public:
    // Cell index -> the index it was reached from.
    using HashPath = std::unordered_map<int, int>;

    // The catalogue's first kind with exactly this identifier, or nullptr.
    static const PipesManager::Pipe* GetPipeByIdentifier(const std::string& pipeIdentifier);
    // Breadth-first search from `fromIndex` through pieces whose openings meet; with
    // `fillPath` every piece reached shows "connected" and the whole flow is traced.
    static HashPath FindPath(const std::vector<GridCell*>& gridCells, int fromIndex, int toIndex, int numberOfRows,
                             int numberOfColumns, bool fillPath);
    // The cells from source to destination, or empty when the flow did not arrive.
    static std::vector<int> GetGridPath(const HashPath& hashPath, int fromIndex, int toIndex);
    // The cell at row i, column j, or nullptr outside the array.
    static GridCell* GetGridPipe(const std::vector<GridCell*>& gridCells, int numberOfColumns, int i, int j);
    static void Enqueue(std::vector<int>& queue, HashPath& path, int index, int from);
    static bool InHashPath(const HashPath& path, int index);
    static std::string GetPipeSprite(const std::string& pipeIdentifier, const PipesManager* pipesManager);
};

}  // namespace Pipes
