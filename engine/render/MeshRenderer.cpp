/*
 * Looks after a renderer's blend-shape weights and its private material copy, and creates
 * primitive objects. MaterialInstance swaps the shared material for a copy and remembers both,
 * which lets sharedMaterial still answer with the original.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetBlendShapeWeight(const std::string& shapeName, float weight) {
    for (auto& [n, w] : blendShapes)
        if (n == shapeName) {
            w = weight;
            return;
        }
    blendShapes.emplace_back(shapeName, weight);
}

float MeshRenderer::GetBlendShapeWeight(const std::string& shapeName) const {
    for (const auto& [n, w] : blendShapes)
        if (n == shapeName) return w;
    return 0;
}

Material& MeshRenderer::MaterialInstance() {
    // Once a different material is assigned, this test fails and the next call copies the new one.
    // The null check is needed because an empty `material` would equal an expired `_instance`.
    if (material && material == _instance.lock()) return *material;
    _shared = material;
    std::shared_ptr<Material> copy;
    if (material) {
        copy = std::make_shared<Material>(*material);
        copy->name = material->name + " (Instance)";
    } else {
        copy = std::make_shared<Material>();
        copy->color = color;
    }
    material = copy;
    // Held weakly, so that assigning another material can release the copy.
    _instance = copy;
    return *copy;
}

std::shared_ptr<Material> MeshRenderer::sharedMaterial() const {
    return material && material == _instance.lock() ? _shared : material;
}

void MeshRenderer::Publish(Fields& f) const {
    // Must keep the order of PrimitiveType, whose value is the index.
    static const char* names[] = {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    f.Add("shape", names[int(shape)]);
    f.Add("visible", visible);
    for (const auto& [n, w] : blendShapes) f.Add("blend." + n, w);
}

MeshRenderer& CreatePrimitive(std::string name, PrimitiveType shape, Transform* parent, Vector3 localPosition,
                              Vector3 localScale, Color color) {
    auto& g = GameObject::Create(std::move(name), parent);
    g.transform().localPosition = localPosition;
    g.transform().localScale = localScale;
    auto& m = g.AddComponent<MeshRenderer>();
    m.shape = shape;
    m.color = color;
    return m;
}

}  // namespace engine
