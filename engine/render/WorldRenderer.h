#pragma once
// The 3D part of the renderer: one camera's view of the scene's shapes,
// sprites, lines, 3D text and particles (see engine/render/Renderer.h for the order).
#include "engine/render/FrameBuffer.h"

namespace engine {

class Camera;

// Draws what `camera` sees into the pixels `viewport` of `target`; clears that part
// first (its colour only when `clearColor`, its depth always).
void DrawCameraView(const Camera& camera, FrameBuffer& target, PixelRect viewport, bool clearColor);

}  // namespace engine
