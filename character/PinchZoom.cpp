/*
 * Turns the change in distance between two touches into zoom on the camera found in Start.
 */
#include "character/PinchZoom.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using engine::Input;
using engine::Vector2;

void PinchZoom::Start() { cameraSet = GetComponent<engine::Camera>(); }

void PinchZoom::Update() {
    if (!cameraSet || Input::touchCount() != 2) return;
    const engine::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    // Subtracting each finger's last movement gives its previous position. If the distance grows
    // from 200 to 220, the change is -20, and at speed 0.5 a field of view of 60 becomes 50.
    const float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = Vector2::Distance(a.position, b.position);
    const float change = before - now;  // fingers apart: negative, the view narrows
    if (cameraSet->orthographic)
        cameraSet->orthographicSize = std::max(MinOrthoSize, cameraSet->orthographicSize + change * orthoZoomSpeed);
    else
        cameraSet->fieldOfView =
            std::clamp(cameraSet->fieldOfView + change * perspectiveZoomSpeed, MinFieldOfView, MaxFieldOfView);
}

void PinchZoom::Publish(engine::Fields& f) const {
    if (cameraSet) f.Add("fieldOfView", cameraSet->fieldOfView);
}
