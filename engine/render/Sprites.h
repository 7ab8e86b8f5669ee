#pragma once
// Pictures by sprite name, as the UI and sprite renderers look them up: the
// Texture resource at that path, else at "Textures/" + name, else one of the
// built-in shapes. A name that finds nothing is warned about once per run.
#include <memory>
#include <string>

namespace engine {

struct Image;

// Built-in shapes, white on transparent, to be tinted: a round disc.
inline constexpr const char* kCircleSprite = "Circle";

// The picture for `name`, or nullptr (an empty name gives nullptr without a warning).
std::shared_ptr<const Image> FindSprite(const std::string& name);

}  // namespace engine
