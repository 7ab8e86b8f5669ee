/*
 * Sets the camera's aspect on each update, 16 by 9 giving about 1.78; a zero height leaves it
 * alone.
 */
#include "shell/effects/ForceAspectRatio.h"

#include "engine/render/Camera.h"

void ForceAspectRatio::Update() {
    if (auto* cam = GetComponent<engine::Camera>(); cam && vertical != 0) cam->SetAspect(horizontal / vertical);
}
