/*
 * Keeps a line's points, drawn pieces and cell path in step while the line grows, is cut back or
 * is erased. AddPoint extends the points and pieces but leaves path alone, so path has to be
 * extended separately. With a prefab set, n points have n - 1 pieces, and RemoveElements relies on
 * that when it destroys pieces. The colour is kept in the material, where pieces made later pick
 * it up.
 */
#include "games/line/Line.h"

#include <algorithm>
#include <string>

#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/line/GameManager.h"
#include "games/line/GridCell.h"

using namespace engine;
using GameDrawLine::GameManager;

namespace {
// Moves a and b apart by `half` along each axis where they differ.
void Extend(float& a, float& b, float half) {
    // An axis with equal coordinates stays as it is, so a horizontal piece grows in x only: 0 to 1
    // with half 0.05 becomes -0.05 to 1.05. The longer ends fill the corner square where two
    // pieces meet.
    if (a < b) {
        a -= half;
        b += half;
    } else if (a > b) {
        a += half;
        b -= half;
    }
}
}  // namespace

Material& Line::Material() {
    if (!lineMaterial) {
        lineMaterial = std::make_shared<engine::Material>();
        lineMaterial->name = "Sprites/Default";
        lineMaterial->texture = lineTexture;
    }
    return *lineMaterial;
}

void Line::AddPoint(Vector3 point) {
    if (std::find(points.begin(), points.end(), point) != points.end()) return;
    points.push_back(point);
    numberOfPoints = int(points.size());
    // The first point has nothing to join, so it is only recorded. Without a prefab the points
    // still grow but nothing is drawn.
    if (numberOfPoints < 2 || !linePiecePrefab) return;
    const int n = numberOfPoints;
    GameObject& piece = linePiecePrefab(transform());
    piece.transform().SetPosition(transform().position());
    piece.name = "LinePiece-[" + std::to_string(n - 2) + "," + std::to_string(n - 1) + "]";
    auto* renderer = piece.GetComponent<LineRenderer>();
    if (!renderer) renderer = &piece.AddComponent<LineRenderer>();
    renderer->SetColor(Material().color);
    renderer->SetWidth(lineWidth);
    // Copies, so stretching the ends leaves the stored cell centres exact for the duplicate test
    // above.
    Vector3 from = points[size_t(n - 2)], to = points[size_t(n - 1)];
    Extend(from.x, to.x, lineWidth / 2);
    Extend(from.y, to.y, lineWidth / 2);
    renderer->useWorldSpace = true;
    renderer->SetPositions({from, to});
    linePieces.push_back(renderer);
}

void Line::SetColor(Color color) {
    Material().color = color;
    for (LineRenderer* piece : linePieces) piece->SetColor(color);
}

void Line::SetWidth(float width) {
    lineWidth = width;
    for (LineRenderer* piece : linePieces) piece->SetWidth(width);
}

void Line::ShowDotSprites(bool connected) {
    const auto& pairs = GameManager::currentLevel.dotsPairs;
    if (index < 0 || index >= int(pairs.size()) || path.empty()) return;
    const std::string& sprite = connected ? pairs[size_t(index)].connectSprite : pairs[size_t(index)].sprite;
    // A path of one cell visits the same dot twice, with the same result.
    for (int cellIndex : {path.front(), path.back()}) {
        GridCell* cell = GameManager::CellAt(cellIndex);
        GameObject* dot = cell ? GameManager::FindChildByTag(&cell->transform(), "GridCellContent") : nullptr;
        if (auto* picture = dot ? dot->GetComponent<SpriteRenderer>() : nullptr) picture->sprite = sprite;
    }
}

void Line::ClearPath() {
    numberOfPoints = 0;
    for (LineRenderer* piece : linePieces) Destroy(&piece->gameObject());
    linePieces.clear();
    points.clear();
    // Finds the dots through the two ends of path, so it has to run before path is cleared.
    ShowDotSprites(false);
    for (int cellIndex : path) ResetGridCell(GameManager::CellAt(cellIndex));
    completedLine = false;
    path.clear();
}

void Line::RemoveElements(int fromIndex) {
    const auto at = std::find(path.begin(), path.end(), fromIndex);
    if (at == path.end()) return;
    const size_t k = size_t(at - path.begin());
    // With path 0,1,2,7, four points and three pieces, cutting back to cell 1 takes two rounds and
    // leaves two cells, two points and one piece.
    while (path.size() > k + 1) {
        ResetGridCell(GameManager::CellAt(path.back()));
        path.pop_back();
        // Points are dropped only while they outnumber the cells, since the two lists are filled
        // separately.
        if (points.size() > path.size()) points.pop_back();
        // The piece that leads to the removed point.
        if (linePieces.size() >= points.size() && !linePieces.empty()) {
            Destroy(&linePieces.back()->gameObject());
            linePieces.pop_back();
        }
    }
    numberOfPoints = int(points.size());
}

void Line::ResetGridCell(GridCell* gridCell) {
    if (!gridCell) return;
    gridCell->ResetCell();
    if (Transform* background = gridCell->transform().Find("background")) {
        if (auto* tint = background->gameObject().GetComponent<SpriteRenderer>()) tint->color = Color::white();
        background->gameObject().SetActive(false);
    }
}

int Line::GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
int Line::GetLastPathElement() const { return path.empty() ? -1 : path.back(); }

void Line::Publish(Fields& f) const {
    f.Add("index", index);
    f.Add("completedLine", completedLine);
    f.Add("numberOfPoints", numberOfPoints);
    f.Add("pieces", int(linePieces.size()));
    std::string list;
    for (int c : path) list += (list.empty() ? "" : ",") + std::to_string(c);
    f.Add("path", list);
}
