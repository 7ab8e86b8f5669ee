#pragma once
// A flat picture in the 3D scene (2D games, props, markers): a rectangle in the
// object's x-y plane, seen from either side, drawn after the solid shapes in
// increasing sortingOrder (the farther first within one order).
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/data/Resources.h"
#include "engine/render/Sprites.h"

namespace engine {

class SpriteRenderer : public Component {
    ENGINE_TYPE(SpriteRenderer)
public:
    // content
    std::string sprite;                   // name of a Texture resource; empty: a coloured rectangle
    std::shared_ptr<Texture> texture;     // the picture itself; used instead of `sprite` when set
    std::shared_ptr<Sprite> picture;      // a part of a texture, sized by its pixels and placed by its
                                          // pivot; used instead of `texture`, `sprite` and `size` when set
    Color color = Color::white();         // multiplies the picture
    Vector2 size{1, 1};                   // world units, before the object's scale
    int sortingOrder = 0;                 // higher draws on top
    bool flipX = false;
    bool flipY = false;
    bool visible = true;                  // "enabled" of the renderer's drawing

    void Publish(Fields& f) const override;
};

}  // namespace engine
