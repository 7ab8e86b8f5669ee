#pragma once
// A line through points in the scene, drawn as a flat band that faces the
// camera, its width and colour running from the start values to the end ones.
// Drawn with the sprites, by sortingOrder.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class LineRenderer : public Component {
    ENGINE_TYPE(LineRenderer)
public:
    // content
    std::vector<Vector3> positions;       // the points in order
    bool useWorldSpace = true;            // false: the points are in the object's space
    bool loop = false;                    // joins the last point to the first
    float startWidth = 0.1f;              // world units
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    int sortingOrder = 0;
    bool visible = true;

    int positionCount() const { return int(positions.size()); }
    // Sets the number of points (new ones at the origin).
    void SetPositionCount(int count);
    // Sets point `index`; nothing happens outside 0 to positionCount() - 1.
    void SetPosition(int index, Vector3 position);
    // Point `index`, or the origin outside the list.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }
    // Sets both widths.
    void SetWidth(float width) { startWidth = endWidth = width; }
    // Sets both colours.
    void SetColor(Color color) { startColor = endColor = color; }
    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    void Publish(Fields& f) const override;
};

}  // namespace engine
