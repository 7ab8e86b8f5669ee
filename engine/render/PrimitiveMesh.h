#pragma once
// The unit shapes that MeshRenderer draws, as triangle lists: box 1x1x1,
// sphere of diameter 1, capsule and cylinder 1 wide and 2 high, plane 10x10
// facing up, quad 1x1 facing -z. Each triangle's corners are ordered so that
// Cross(b - a, c - a) points out of the shape.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0, v = 0;  // texture coordinates, v from the top of the picture
};

struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // three per triangle
    float radius = 0;          // of the sphere around the origin that holds every vertex
    float bottom = 0, top = 0; // the lowest and highest y of its vertices (its root and its tip)
};

// The shared mesh of a primitive (built on first use).
const Mesh& PrimitiveMesh(PrimitiveType shape);

}  // namespace engine
