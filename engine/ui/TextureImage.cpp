/*
 * Publishes the texture's name and image size ahead of the screen rectangle from Widget::Publish.
 */
#include "engine/ui/TextureImage.h"

#include "engine/render/Image.h"

namespace engine::ui {

void TextureImage::Publish(Fields& f) const {
    f.Add("texture", texture ? texture->name : std::string());
    // A named texture without an image reports 0.
    f.Add("textureWidth", texture && texture->image ? texture->image->width : 0);
    f.Add("textureHeight", texture && texture->image ? texture->image->height : 0);
    Widget::Publish(f);
}

}  // namespace engine::ui
