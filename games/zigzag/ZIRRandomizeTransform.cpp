/*
 * Draws a rotation, a scale and a colour once in Start and writes them over the object's own local
 * values.
 */
#include "games/zigzag/ZIRRandomizeTransform.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Zigzag {

namespace {
float Draw(Vector2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void ZIRRandomizeTransform::Start() {
    Transform& t = transform();
    const float rx = Draw(rotationRangeX), ry = Draw(rotationRangeY), rz = Draw(rotationRangeZ);
    t.SetLocalEulerAngles({rx, ry, rz});
    // A uniform scale shares the x range, not the draw: 1 to 1.3 can still give 1.05, 1.2 and
    // 1.28.
    const Vector2 sy = uniformScale ? scaleRangeX : scaleRangeY;
    const Vector2 sz = uniformScale ? scaleRangeX : scaleRangeZ;
    const float x = Draw(scaleRangeX), y = Draw(sy), z = Draw(sz);
    t.localScale = {x, y, z};
    if (colorList.empty()) return;
    // Drawn once before the loop, so the parts of one object match in colour.
    const Color c = colorList[size_t(Random::Range(0, int(colorList.size())))];
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true)) r->MaterialInstance().color = c;
}

}  // namespace Zigzag
