/*
 * Casts a ray from the main camera through the pointer and fires when it returns this object.
 */
#include "games/roadcrossing/RCGButtonFunction.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace RoadCrossing {

RCGButtonFunction::RCGButtonFunction() { Bind("ExecuteFunction", &RCGButtonFunction::ExecuteFunction); }

void RCGButtonFunction::Update() {
    // A zero time scale gives a zero deltaTime, which mutes the button during a pause.
    if (!Input::GetMouseButton(0) || Time::deltaTime() <= 0) return;
    const Camera* cam = Camera::main();
    RaycastHit hit;
    if (cam && Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit) &&
        &hit.transform()->gameObject() == &gameObject())
        ExecuteFunction();
}

void RCGButtonFunction::ExecuteFunction() {
    // Click and message are independent: a missing sound or player does not hold back the message.
    if (soundClick && soundSource)
        if (auto* player = soundSource->GetComponent<AudioSource>()) player->PlayOneShot(soundClick);
    if (!functionName.empty() && functionTarget) functionTarget->SendMessage(functionName, functionParameter);
}

}  // namespace RoadCrossing
