#pragma once
// Widgets over scene points: where a widget has to stand so that it covers the
// spot where a camera sees a point of the 3D scene (a pointing hand over the
// character's mouth, a button over its head). The widget's pivot goes on that
// screen point; its anchors, size and parents stay as they are.
//
//   if (auto at = ui::AnchoredPositionOver(hand, mouth.position())) hand.anchoredPosition = *at;
//   ui::PlaceOver(hand, mouth.position());                        // the same in one call
//   hand.gameObject().AddComponent<ui::StayOverScenePoint>().target = &head;   // every frame
#include <optional>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The anchoredPosition that puts `widget`'s pivot where `camera` (the main camera when
// null) sees `world`; nothing without a camera or when the point lies behind it.
std::optional<Vector2> AnchoredPositionOver(const Widget& widget, Vector3 world, const Camera* camera = nullptr);
// Moves the widget there; false, the widget left where it was, when it can't.
bool PlaceOver(Widget& widget, Vector3 world, const Camera* camera = nullptr);

// Keeps the widget on its object over a scene object, after each frame's moves.
class StayOverScenePoint : public Component {
    ENGINE_TYPE(StayOverScenePoint)
public:
    // content
    Weak<GameObject> target;     // the scene object followed; gone or absent: the widget stays put
    Vector3 offset;              // added to the target's world position
    Weak<Camera> camera;         // absent: the main camera
    // state
    bool onScreen = false;       // the point lay in front of the camera at the last frame

    void LateUpdate() override;
    void Publish(Fields& f) const override;
};

}  // namespace engine::ui
