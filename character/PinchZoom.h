#pragma once
// Two fingers zoom the camera: moving them apart narrows a perspective
// camera's field of view (or shrinks an orthographic camera's size), moving
// them together widens it again.
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class PinchZoom : public engine::Component {
    ENGINE_TYPE(PinchZoom)
public:
    static constexpr float MinFieldOfView = 0.1f, MaxFieldOfView = 179.9f;
    static constexpr float MinOrthoSize = 0.1f;

    // content
    float perspectiveZoomSpeed = 0.5f;  // degrees per pixel of pinch
    float orthoZoomSpeed = 0.5f;        // size per pixel of pinch

    // state
    engine::Camera* cameraSet = nullptr;  // the camera on the same object, when the scene starts

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;
};
