/*
 * Turns a press on the swing's tap box into SwingControl::ClickMove, provided the guide is on and
 * the press is not over the interface.
 */
#include "games/park/TouchSwing.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/park/SwingControl.h"
#include "shell/PlayerPrefsKey.h"

using namespace engine;

namespace Park {

void TouchSwing::Update() {
    if (!SwingSet || !SwingSet->IsGuide || !Input::GetMouseButtonDown(0) || PlayerPrefsKey::IsMouseOverUI()) return;
    Camera* eye = Camera::main();
    if (!eye) return;
    RaycastHit hit;
    // Collide lets the ray hit trigger colliders too, and the mask keeps other layers from
    // blocking it.
    if (Physics::Raycast(eye->ScreenPointToRay(Input::mousePosition()), hit, kRayLength,
                         LayerMask::GetMask("Ignore Raycast"), QueryTriggerInteraction::Collide))
        SwingSet->ClickMove();
}

}  // namespace Park
