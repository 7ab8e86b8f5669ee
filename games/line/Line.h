#pragma once
// One pair's line on the board: the cells it passes, from the starting dot on,
// drawn as one straight piece per step; pieces overlap at the corners.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "games/line/Prefab.h"

namespace engine {
class LineRenderer;
}
class GridCell;

class Line : public engine::Component {
    ENGINE_TYPE(Line)
public:
    // content
    float lineWidth = 0.1f;                          // of its pieces, world units
    std::shared_ptr<engine::Material> lineMaterial;  // made on first use when not set
    std::shared_ptr<engine::Texture> lineTexture;
    Prefab linePiecePrefab;                          // a two-point line renderer
    // state
    std::vector<engine::Vector3> points;             // centres of the cells passed
    std::vector<engine::LineRenderer*> linePieces;   // one per step
    int numberOfPoints = 0;
    std::vector<int> path;                           // cell indexes from the starting dot on
    bool completedLine = false;                      // joins its pair
    int index = 0;                                   // pair number

    // Adds a point (one already on the line is ignored) and the piece that leads to it.
    void AddPoint(engine::Vector3 point);
    void SetColor(engine::Color color);
    void SetWidth(float width);
    // Erases the whole line: pieces, points, path; its cells are free again.
    void ClearPath();
    // Cuts the line back to the cell `fromIndex`, which stays on it.
    void RemoveElements(int fromIndex);
    // Frees one cell and hides its tint.
    void ResetGridCell(GridCell* gridCell);
    // First or last cell of the path; -1 when empty.
    int GetFirstPathElement() const;
    int GetLastPathElement() const;

    void Publish(engine::Fields& f) const override;

private:
    engine::Material& Material();
    void ShowDotSprites(bool connected);
};
