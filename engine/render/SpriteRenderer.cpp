/*
 * Publishes a sprite renderer's picture name, order and visibility; a set texture's name replaces
 * `sprite`.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Publish(Fields& f) const {
    f.Add("sprite", texture ? texture->name : sprite);
    f.Add("sortingOrder", sortingOrder);
    f.Add("visible", visible);
}

}  // namespace engine
