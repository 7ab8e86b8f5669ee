/*
 * Builds menu widgets under a given parent and hands each back by reference, so callers can go on
 * adjusting it. The builders rest on one another: a call button is a plain button with one call
 * attached, and a caption is a label inside its button. Rewire finds a button again by its name,
 * so the names given at creation also serve as lookup keys.
 */
#include "shell/MenuWidgets.h"

using namespace engine;

namespace MenuWidgets {

ui::Label& AddLabel(Transform& parent, const std::string& name, const std::string& text, Vector2 anchor,
                    Vector2 position, Vector2 size, int fontSize) {
    auto& label = ui::Create<ui::Label>(name, parent);
    label.Place(anchor, position, size);
    label.text = text;
    label.fontSize = fontSize;
    label.color = Ink;
    return label;
}

ui::Panel& AddPanel(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                     Color color) {
    auto& panel = ui::Create<ui::Panel>(name, parent);
    panel.Place(anchor, position, size);
    panel.color = color;
    panel.raycastTarget = false;
    return panel;
}

ui::Button& AddButton(Transform& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                      Vector2 position, Vector2 size, Color color) {
    auto& button = ui::Create<ui::Button>(name, parent);
    button.Place(anchor, position, size);
    button.color = color;
    if (!caption.empty()) {
        // The caption's font is 42% of the button's height, cut to a whole number and capped at
        // 40: a height of 80 gives 33, a height of 100 gives 40.
        auto& text = AddLabel(button.transform(), "Caption", caption, {0.5f, 0.5f}, {0, 0}, size,
                              int(std::min(size.y * 0.42f, 40.f)));
        text.Stretch();
        text.bold = true;
    }
    return button;
}

ui::Button& AddCallButton(Transform& parent, Component& target, const std::string& operation,
                          const std::string& arg, const std::string& caption, Vector2 anchor, Vector2 position,
                          Vector2 size, Color color) {
    // Operation "SelectPlayer" with argument "2" is named "SelectPlayer_2", so buttons that differ
    // only in the argument can be told apart by Rewire.
    auto& button =
        AddButton(parent, arg.empty() ? operation : operation + "_" + arg, caption, anchor, position, size, color);
    button.AddCall(&target, operation, arg);
    return button;
}

void Rewire(const std::string& name, Component& target, const std::string& operation, const std::string& arg) {
    GameObject* b = GameObject::FindAny(name);
    auto* button = b ? b->GetComponent<ui::Button>() : nullptr;
    if (!button) return;
    // Without this, a press would run the old call as well as the new one.
    button->RemoveAllListeners();
    button->AddCall(&target, operation, arg);
}

ui::Panel& AddModal(Transform& parent, const std::string& name, Vector2 boxSize) {
    auto& dim = ui::Create<ui::Panel>(name, parent);
    dim.Stretch();
    dim.color = {0, 0, 0, 0.55f};
    auto& box = ui::Create<ui::Panel>("Box", dim);
    box.Place({0.5f, 0.5f}, {0, 0}, boxSize);
    box.color = Paper;
    // The dimming panel is what gets switched off, and the box disappears with it as its child. To
    // open the modal, activate the parent of the returned box, not the box.
    dim.gameObject().SetActive(false);
    return box;
}

}  // namespace MenuWidgets
