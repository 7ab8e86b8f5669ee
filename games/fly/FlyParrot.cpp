/*
 * Moves its object forward every frame and eases its height towards a target, which a press
 * outside the UI sets and a release returns to the cruising height. The height gained in the frame
 * then decides the body's tilt.
 */
#include "games/fly/FlyParrot.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "shell/PlayerPrefsKey.h"

namespace Fly {

void FlyParrot::Update() {
    float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    engine::Vector3 at = t.position();
    engine::Camera* camera = engine::Camera::main();
    bool down = engine::Input::GetMouseButton(0) && !PlayerPrefsKey::IsMouseOveUGUI();
    if (down && camera) {
        engine::Vector2 p = engine::Input::mousePosition();
        // ScreenToWorldPoint needs a depth, so the parrot's own is used to read the finger's
        // height in the plane it flies in.
        float depth = camera->WorldToScreenPoint(at).z;
        targetHeight = std::clamp(camera->ScreenToWorldPoint({p.x, p.y, depth}).y, minHeight, maxHeight);
        if (engine::Input::GetMouseButtonDown(0)) {
            ++flaps;
            if (engine::Animation* a = wings.get()) a->Play("Flap");
            if (engine::AudioSource* v = voice.get(); v && flapClip) v->PlayOneShot(flapClip);
        }
    } else {
        targetHeight = cruiseHeight;
    }
    steering = down;
    float rate = down ? steerSpeed : glideSpeed;
    float y = engine::Mathf::MoveTowards(at.y, targetHeight, rate * dt);
    float climb = dt > 0 ? (y - at.y) / dt : 0;
    t.SetPosition({at.x + speed * dt, y, at.z});
    // Climbing at 4 units per second tilts the body 24 degrees, gliding down at 0.8 tilts it -4.8;
    // the clamp matters for higher speeds.
    if (engine::GameObject* b = body.get()) b->transform().SetLocalEulerAngles({0, 0, std::clamp(climb * 6, -25.f, 25.f)});
}

void FlyParrot::Publish(engine::Fields& f) const {
    f.Add("targetHeight", targetHeight);
    f.Add("steering", steering);
    f.Add("flaps", flaps);
}

}  // namespace Fly
