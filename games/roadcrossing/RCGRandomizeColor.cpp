/*
 * Draws one colour from a list and paints a whole object tree with it; the static functions let
 * other components do the same without an instance.
 */
#include "games/roadcrossing/RCGRandomizeColor.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace RoadCrossing {

void RCGRandomizeColor::Paint(GameObject& root, Color color) {
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) r->MaterialInstance().color = color;
}

void RCGRandomizeColor::PaintOneOf(GameObject& root, const std::vector<Color>& colors) {
    if (colors.empty()) return;
    // The upper bound is excluded: three colours give 0, 1 or 2.
    Paint(root, colors[size_t(Random::Range(0, int(colors.size())))]);
}

void RCGRandomizeColor::Start() { PaintOneOf(gameObject(), colorList); }

}  // namespace RoadCrossing
