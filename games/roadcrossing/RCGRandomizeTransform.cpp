/*
 * Draws rotation and scale once at start, then hands the colour choice to RCGRandomizeColor.
 */
#include "games/roadcrossing/RCGRandomizeTransform.h"

#include "engine/core/Random.h"
#include "games/roadcrossing/RCGRandomizeColor.h"

using namespace engine;

namespace RoadCrossing {

namespace {
float Draw(Vector2 range) { return Random::Range(range.x, range.y); }
}  // namespace

void RCGRandomizeTransform::Start() {
    const float rx = Draw(rotationRangeX), ry = Draw(rotationRangeY), rz = Draw(rotationRangeZ);
    transform().SetLocalEulerAngles({rx, ry, rz});
    // Only the range is shared: each axis still has its own draw, so scales such as 1.05, 1.2 and
    // 1.28 can occur together.
    if (uniformScale) scaleRangeY = scaleRangeZ = scaleRangeX;
    const float sx = Draw(scaleRangeX), sy = Draw(scaleRangeY), sz = Draw(scaleRangeZ);
    transform().localScale = {sx, sy, sz};
    RCGRandomizeColor::PaintOneOf(gameObject(), colorList);
}

}  // namespace RoadCrossing
