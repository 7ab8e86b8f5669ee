#pragma once
// An image widget that shows a texture made at run time (a downloaded icon, a
// photo) instead of a sprite by name.
#include <memory>

#include "engine/data/Resources.h"
#include "engine/ui/UI.h"

namespace engine::ui {

class TextureImage : public Widget {
    ENGINE_TYPE(TextureImage)
public:
    std::shared_ptr<Texture> texture;  // empty: a coloured block
    bool preserveAspect = true;        // fit the picture inside the rectangle without stretching
    TextureImage() { raycastTarget = false; }
    void Publish(Fields& f) const override;
};

}  // namespace engine::ui
