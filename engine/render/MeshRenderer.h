#pragma once
// A visible shape on a scene object: a primitive mesh with a material colour or
// texture, drawn by the renderer with a simple directional light. The shape is
// the unit primitive scaled by the object's transform (box 1x1x1, sphere of
// diameter 1, capsule and cylinder 1 wide and 2 high, plane 10x10 facing up,
// quad 1x1 facing -z).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"

namespace engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Component {
    ENGINE_TYPE(MeshRenderer)
public:
    // content
    PrimitiveType shape = PrimitiveType::Box;
    Color color = Color::white();             // used when no material is set
    std::shared_ptr<Material> material;       // colour and texture; overrides `color` (may be shared)
    // Texture coordinates of a quad's corners, lower left, lower right, upper left, upper
    // right, v up from the bottom of the picture; empty: the whole picture. Other shapes ignore it.
    std::vector<Vector2> uv;
    bool visible = true;                      // "enabled" of the renderer's drawing
    // Blend-shape weights (0 to 100) by name, stored for the mouth and face.
    std::vector<std::pair<std::string, float>> blendShapes;

    Color effectiveColor() const { return material ? material->color : color; }
    // This renderer's own copy of its material, made on first use (from `color` when it has
    // none), so that changing its colour, alpha or texture offset leaves every other user
    // of the shared material alone. The renderer draws with the copy from then on.
    Material& MaterialInstance();
    // The material as the scene gave it (the shared one, even after a copy was made).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetBlendShapeWeight(const std::string& shapeName, float weight);
    float GetBlendShapeWeight(const std::string& shapeName) const;
    void Publish(Fields& f) const override;

private:
    std::shared_ptr<Material> _shared;   // what `material` was when the copy was made
    std::weak_ptr<Material> _instance;   // the copy
};

// Adds a child object named `name` under `parent` (a root when null) with a primitive shape.
MeshRenderer& CreatePrimitive(std::string name, PrimitiveType shape, Transform* parent = nullptr,
                              Vector3 localPosition = {}, Vector3 localScale = {1, 1, 1},
                              Color color = Color::white());

}  // namespace engine
