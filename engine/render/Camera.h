#pragma once
// Cameras: how the scene is projected to the screen. The main camera is the
// first active camera whose object is tagged "MainCamera" (else the first
// active camera). Screen positions are pixels from the lower left corner.
#include "engine/core/Object.h"

namespace engine {

class Camera : public Component {
    ENGINE_TYPE(Camera)
public:
    // content
    bool orthographic = false;
    float fieldOfView = 60;        // vertical, degrees (perspective)
    float orthographicSize = 5;    // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;               // cameras draw in increasing depth
    Color backgroundColor = Color::Hex(0x7FD3FF);
    bool clearColor = true;        // false: draws over what lower cameras drew
    bool drawSky = true;           // with the scene's sky on, clears to its colour instead
    Rect viewport{0, 0, 1, 1};     // part of the screen, 0 to 1
    int cullingMask = -1;          // layers drawn (bit per layer)
    float aspectOverride = 0;      // 0: the screen's aspect

    static Camera* main();

    float aspect() const;
    void SetAspect(float a) { aspectOverride = a; }
    int pixelWidth() const;
    int pixelHeight() const;
    // A ray from the camera through a screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Screen pixels (x, y) and the distance in front of the camera (z).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen (x, y), z units in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine
