/*
 * Makes screens, boxes, labels and buttons under a given parent, sets them up and returns them by
 * reference for further changes. AddButton() builds its caption through AddLabel().
 */
#include "games/common/SceneWidgets.h"

using namespace engine;

namespace SceneWidgets {

ui::Panel& AddScreen(Transform& parent, const std::string& name, Color color, bool blocks) {
    auto& p = ui::Create<ui::Panel>(name, parent);
    p.Stretch();
    p.color = color;
    // A screen that blocks catches presses itself; otherwise they pass through to what lies
    // behind.
    p.raycastTarget = blocks;
    return p;
}

ui::Panel& AddBox(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                  Color color) {
    auto& p = ui::Create<ui::Panel>(name, parent);
    p.Place(anchor, position, size);
    p.color = color;
    p.raycastTarget = false;
    return p;
}

ui::Label& AddLabel(Transform& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 position, int fontSize, float width, Color color) {
    auto& l = ui::Create<ui::Label>(name, parent);
    // The height follows the font size: size 30 gives a label 42 high.
    l.Place(anchor, position, {width, float(fontSize) * 1.4f});
    l.text = text;
    l.fontSize = fontSize;
    l.color = color;
    l.bold = true;
    return l;
}

ui::Button& AddButton(Transform& parent, Component& target, const std::string& operation, const std::string& arg,
                      const std::string& caption, Vector2 anchor, Vector2 position, Vector2 size, Color color,
                      int fontSize) {
    // The argument becomes part of the name, so buttons sharing an operation can be told apart:
    // "Open" with "2" is named "Open_2".
    auto& b = ui::Create<ui::Button>(arg.empty() ? operation : operation + "_" + arg, parent);
    b.Place(anchor, position, size);
    b.color = color;
    b.AddCall(&target, operation, arg);
    // Without a caption the button gets no "Text" child at all.
    if (!caption.empty()) {
        auto& text = AddLabel(b.transform(), "Text", caption, {0.5f, 0.5f}, {0, 0}, fontSize, size.x);
        // Replaces the placement AddLabel() made, so the caption fills the button.
        text.Stretch();
    }
    return b;
}

}  // namespace SceneWidgets
