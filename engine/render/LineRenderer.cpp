/*
 * Edits a line's points by index and converts them to world space.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace engine {

// A negative count empties the list; unclamped it would become a huge size_t.
void LineRenderer::SetPositionCount(int count) { positions.resize(std::size_t(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[std::size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[std::size_t(index)] : Vector3{};
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    // The result is a copy either way, so it does not follow later changes to the points or the
    // transform.
    if (useWorldSpace) return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    for (const Vector3& p : positions) out.push_back(transform().TransformPoint(p));
    return out;
}

void LineRenderer::Publish(Fields& f) const {
    f.Add("positionCount", positionCount());
    f.Add("visible", visible);
}

}  // namespace engine
