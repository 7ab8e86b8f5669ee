/*
 * Compares x with the camera's each frame: at camera x 30 and distance 20, it goes below 10.
 */
#include "games/roadcrossing/RCGRemoveAfterDistance.h"

using namespace engine;

void RCGRemoveAfterDistance::Start() { _camera = GameObject::FindWithTag("MainCamera"); }

void RCGRemoveAfterDistance::Update() {
    if (GameObject* cam = _camera.get())
        if (transform().position().x < cam->transform().position().x - distance) Destroy(&gameObject());
}
