/*
 * Publishes a text mesh's string and its visible flag as named fields.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::Publish(Fields& f) const {
    f.Add("text", text);
    f.Add("visible", visible);
}

}  // namespace engine
