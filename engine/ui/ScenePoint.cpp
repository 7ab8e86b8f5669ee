/*
 * Projects a world point through a camera and converts the screen position into a widget's
 * anchored position. The single call and the per-frame component share this path, so a failed
 * projection leaves the widget unmoved in both.
 */
#include "engine/ui/ScenePoint.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

namespace engine::ui {

std::optional<Vector2> AnchoredPositionOver(const Widget& widget, Vector3 world, const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector3 screen = camera->WorldToScreenPoint(world);
    if (screen.z <= 0) return std::nullopt;  // behind the camera: no spot on the screen
    return widget.AnchoredPositionAt({screen.x, screen.y});
}

bool PlaceOver(Widget& widget, Vector3 world, const Camera* camera) {
    auto at = AnchoredPositionOver(widget, world, camera);
    if (at) widget.anchoredPosition = *at;
    // Tests whether a position was found, not its value, so (0, 0) counts as placed.
    return bool(at);
}

void StayOverScenePoint::LateUpdate() {
    GameObject* t = target.get();
    Widget* w = gameObject().GetComponent<Widget>();
    if (!t || !w) return;
    onScreen = PlaceOver(*w, t->transform().position() + offset, camera.get());
}

void StayOverScenePoint::Publish(Fields& f) const { f.Add("onScreen", onScreen); }

}  // namespace engine::ui
