#pragma once
// Stand-ins kept inside the jigsaw until the engine's object templates and
// quads with their own texture coordinates are merged; then the board makes
// its pieces from the engine's template and sets the renderer's `uv` instead.
#include <array>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"

namespace PieceTemplate {

// A copy of the piece template `source` (its name, layer, tag, quad, box colliders,
// body and piece controller, and its children the same way) under `parent`, switched on.
engine::GameObject& Copy(const engine::GameObject& source, engine::Transform* parent);

// Texture coordinates of a quad's corners in the order lower left, upper right,
// lower right, upper left; v up from the bottom of the picture.
using QuadUV = std::array<engine::Vector2, 4>;

// Shows the part of `picture` between `uv`'s corners on `piece`'s quad, in a
// material of the piece's own (so its tint is the piece's alone).
void ShowPart(engine::GameObject& piece, const std::shared_ptr<engine::Texture>& picture, const QuadUV& uv);

}  // namespace PieceTemplate
