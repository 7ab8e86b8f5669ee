#pragma once
// Pictures by sprite name, as the UI and sprite renderers look them up: the
// Texture resource at that path, else at "Textures/" + name, else one of the
// built-in shapes. A name that finds nothing is warned about once per run.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Image;
class Texture;

// A part of a texture drawn as a picture: its rectangle in the texture's pixels
// (from the lower left), its pivot (0 to 1 across the rectangle: where the object's
// origin sits) and how many pixels make one world unit.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // A sprite of `rect` of `texture`; the rectangle is held inside the picture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // Its size in world units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

// Built-in shapes, white on transparent, to be tinted: a round disc.
inline constexpr const char* kCircleSprite = "Circle";

// The picture for `name`, or nullptr (an empty name gives nullptr without a warning).
std::shared_ptr<const Image> FindSprite(const std::string& name);

}  // namespace engine
