#include "games/common/GameWidgets.h"

#include "shell/MenuWidgets.h"

using namespace engine;

namespace GameWidgets {

ui::Label& AddCounter(Transform& parent, const std::string& name, const std::string& caption, Vector2 at,
                      int fontSize) {
    const float size = float(fontSize);
    MenuWidgets::AddLabel(parent, name + "Caption", caption, {0.5f, 0.5f}, {at.x, at.y + size * 0.9f}, {240, 40}, 26)
        .bold = true;
    auto& number = MenuWidgets::AddLabel(parent, name, "0", {0.5f, 0.5f}, at, {240, size * 1.3f}, fontSize);
    number.bold = true;
    return number;
}

}  // namespace GameWidgets
