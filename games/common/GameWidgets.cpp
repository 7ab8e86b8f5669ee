/*
 * Builds shared pieces of the mini-games' screens: a captioned counter, a top bar with a back
 * button and an orthographic camera. Each function returns what it made by reference, so the
 * caller can adjust it or keep it for later updates.
 */
#include "games/common/GameWidgets.h"

#include "shell/MenuWidgets.h"

using namespace engine;

namespace {
constexpr Color kBar = Color(1, 1, 1, 0.85f);
}

namespace GameWidgets {

ui::Label& AddCounter(Transform& parent, const std::string& name, const std::string& caption, Vector2 at,
                      int fontSize) {
    const float size = float(fontSize);
    // The caption sits 0.9 of the font size above the number: at size 40, 36 units higher. Only
    // the number is returned.
    MenuWidgets::AddLabel(parent, name + "Caption", caption, {0.5f, 0.5f}, {at.x, at.y + size * 0.9f}, {240, 40}, 26)
        .bold = true;
    auto& number = MenuWidgets::AddLabel(parent, name, "0", {0.5f, 0.5f}, at, {240, size * 1.3f}, fontSize);
    number.bold = true;
    return number;
}

ui::Panel& AddTopBar(Transform& parent, Component& game, const std::string& backOperation) {
    auto& bar = ui::Create<ui::Panel>("TopBar", parent);
    bar.Place({0.5f, 1}, {0, -50}, {1280, 100});
    bar.color = kBar;
    bar.raycastTarget = false;
    MenuWidgets::AddCallButton(bar.transform(), game, backOperation, "", "Back", {0, 0.5f}, {90, 0}, {150, 76},
                               MenuWidgets::Sky);
    return bar;
}

Camera& AddFlatCamera(Vector3 position, Color background) {
    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = position;
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    // This is half the visible height, so 5 shows 10 world units.
    camera.orthographicSize = 5;
    camera.backgroundColor = background;
    return camera;
}

}  // namespace GameWidgets
